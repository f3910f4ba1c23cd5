        Title "BASIC to PIC Translator"
        Include "PIC16F84.DEF"
N       EQU 0x0C    ;BYTE(1-Byte)
W#VLTx  EQU 0x0D    ;BYTE(1-Byte)
W#1     EQU 0x0E    ;BYTE(1-Byte)
W#2     EQU 0x0F    ;BYTE(1-Byte)
W#3     EQU 0x10    ;BYTE(1-Byte)
        ORG 0
        GOTO @4
        NOP
        NOP
        NOP
        MOVWF W#1
        SWAPF W#1 , F
        SWAPF Reg_Status , W
        MOVWF W#2
        SWAPF W#VLTx , W
        MOVWF W#3
        BCF Reg_Status2, Bit_5
        BTFSS Reg_Intcon , Bit_2
        GOTO $+0x1B
        BTFSS Reg_Intcon , Bit_5
        GOTO $+0x19
        BSF Reg_Status , Bit_5
        BTFSC Reg_Option , Bit_5
        GOTO $+0x10
        BTFSC Reg_Option , Bit_3
        GOTO $+0x0A
        BCF Reg_Status , Bit_5
        MOVLW 0x02
        ADDLW 0xFF
        BTFSS Reg_Status , Flag_Z
        GOTO $-2
        GOTO $+1
        MOVLW 0x84
        ADDWF Reg_Tmr0 , F
        GOTO $+8
        BCF Reg_Status , Bit_5
        MOVLW 0x85
        ADDWF Reg_Tmr0 , F
        GOTO $+4
        BCF Reg_Status , Bit_5
        MOVLW 0x83
        ADDWF Reg_Tmr0 , F
        BCF Reg_Intcon , Bit_2
        CALL CONTA
        GOTO @1
@1:     SWAPF W#3 , W
        MOVWF W#VLTx
        SWAPF W#2 , W
        MOVWF Reg_Status
        SWAPF W#1 , W
        RETFIE
@4:     NOP
        BSF Reg_Status , Bit_5
        BSF Reg_Option , Bit_0
        BSF Reg_Option , Bit_1
        BSF Reg_Option , Bit_2
        CLRWDT
        BCF Reg_Option , Bit_3
        BSF Reg_Option , Bit_4
        BCF Reg_Option , Bit_5
        BCF Reg_Status2, Bit_5
        CLRF Reg_Tmr0
        BCF Reg_Intcon , Bit_2
        BSF Reg_Intcon , Bit_5
        BSF Reg_Intcon , Bit_7
        BCF Reg_Intcon , Bit_5
        BCF Reg_Status , Bit_6
        BSF Reg_Status , Bit_5
        CLRWDT
        BCF Reg_Option , Bit_3
        BCF Reg_Option , Bit_0
        BCF Reg_Option , Bit_1
        BSF Reg_Option , Bit_2
        BCF Reg_Status , Bit_6
        BCF Reg_Status2, Bit_5
        CLRF Reg_Tmr0
        BCF Reg_Intcon , Bit_2
        BSF Reg_Intcon , Bit_5
GIRO:   MOVLW 0xFA
        SUBWF N , W
        BTFSC Reg_Status , Flag_Z
        GOTO @2
        BTFSC Reg_Status , Flag_C
        GOTO @2
        GOTO GIRO
@2:     BCF Reg_Intcon , Bit_5
        CLRWDT
        CLRF Reg_Tmr0
        BSF Reg_Status , Bit_5
        BSF Reg_Option , Bit_3
        BCF Reg_Status2, Bit_5
        CLRF Reg_Tmr0
        BCF Reg_Intcon , Bit_2
        BSF Reg_Intcon , Bit_5
        CLRF N
ANCORA: MOVLW 0xFA
        SUBWF N , W
        BTFSC Reg_Status , Flag_Z
        GOTO @3
        BTFSC Reg_Status , Flag_C
        GOTO @3
        GOTO ANCORA
@3:     BCF Reg_Intcon , Bit_5
        BSF Reg_Status , Bit_5
        BSF Reg_Option , Bit_5
        BCF Reg_Status2, Bit_5
        BCF Reg_Intcon , Bit_2
        BSF Reg_Intcon , Bit_5
FINE:   GOTO FINE
        SLEEP
        GOTO $-1
CONTA:  INCF N , F
        RETURN
        END

        Title "BASIC to PIC Translator"
        Include "PIC16F84.DEF"
W#VLTx  EQU 0x0C    ;BYTE(1-Byte)
W#1     EQU 0x0D    ;BYTE(1-Byte)
W#2     EQU 0x0E    ;BYTE(1-Byte)
W#3     EQU 0x0F    ;BYTE(1-Byte)
        ORG 0
        GOTO @2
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
        GOTO $+6
        BTFSS Reg_Intcon , Bit_5
        GOTO $+4
        BCF Reg_Intcon , Bit_2
        CALL TEMPO
        GOTO @1
@1:     SWAPF W#3 , W
        MOVWF W#VLTx
        SWAPF W#2 , W
        MOVWF Reg_Status
        SWAPF W#1 , W
        RETFIE
@2:     NOP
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
        BCF Reg_Option , Bit_2
        BCF Reg_Status , Bit_6
        BCF Reg_Status2, Bit_5
        CLRF Reg_Tmr0
        BCF Reg_Intcon , Bit_2
        BSF Reg_Intcon , Bit_5
        BCF Reg_Intcon , Bit_5
        CLRWDT
        CLRF Reg_Tmr0
        BSF Reg_Status , Bit_5
        MOVF Reg_Option , W
        ANDLW 0x07
        XORLW 0x07
        BSF Reg_Option , Bit_0
        BSF Reg_Option , Bit_1
        BSF Reg_Option , Bit_2
        BSF Reg_Option , Bit_3
        CLRWDT
        XORWF Reg_Option , F
        BCF Reg_Status2, Bit_5
        CLRF Reg_Tmr0
        BCF Reg_Intcon , Bit_2
        BSF Reg_Intcon , Bit_5
        SLEEP
        GOTO $-1
TEMPO:  RETURN
        END

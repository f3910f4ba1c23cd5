        Title "BASIC to PIC Translator"
        Include "PIC16F84.DEF"
X       EQU 0x0C    ;BYTE(1-Byte)
Z       EQU 0x0D    ;BYTE(1-Byte)
Y       EQU 0x0E    ;BYTE(1-Byte)
W#D1    EQU 0x0F    ;BYTE(1-Byte)
W#D2    EQU 0x10    ;BYTE(1-Byte)
W#1     EQU 0x11    ;BYTE(1-Byte)
W#D3    EQU 0x12    ;BYTE(1-Byte)
W#VLTx  EQU 0x13    ;BYTE(1-Byte)
        ORG 0
        GOTO @6
@@GD:   CLRF Reg_Pclath
        ADDLW 3
        ADDwf Reg_Pcl, W
        BTFSC Reg_Status, Bit_0
        Incf  Reg_Pclath , F
        MOVWF Reg_Pcl
        NOP
        RETLW 0x01
        RETLW 0x02
@6:
        MOVLW 0x01
        CALL @@GD
        MOVWF W#1
        MOVLW 0x02
        CALL @@GD
        MOVWF W#VLTx
        MOVF W#1 , W
        SUBWF W#VLTx , W
        BTFSS Reg_Status , Flag_Z
        GOTO @1
        MOVLW 0x01
        MOVWF Y
@1:     MOVLW 0x01
        CALL @@RD
        MOVWF W#1
        MOVF X , W
        CALL @@RD
        MOVWF W#VLTx
        MOVF W#VLTx , W
        SUBWF W#1 , W
        BTFSC Reg_Status , Flag_Z
        GOTO @2
        BTFSC Reg_Status , Flag_C
        GOTO @2
        MOVLW 0x02
        MOVWF Y
@2:     MOVF X , W
        CALL @@DV10
        MOVWF W#1
        MOVF Z , W
        CALL @@DV10
        MOVWF W#D1
        MOVF W#1 , W
        SUBWF W#D1 , W
        BTFSS Reg_Status , Flag_Z
        GOTO @3
        MOVLW 0x03
        MOVWF Y
@3:     CALL @@DV10C
        MOVWF W#1
        MOVF Z , W
        CALL @@DV10
        MOVWF W#D1
        MOVF W#D1 , W
        SUBWF W#1 , W
        BTFSC Reg_Status , Flag_Z
        GOTO @4
        BTFSC Reg_Status , Flag_C
        GOTO @4
        MOVLW 0x04
        MOVWF Y
@4:     MOVF Z , W
        CALL @@DV10
        MOVWF W#D1
        MOVLW 0x02
        CALL @@RD
        MOVWF W#VLTx
        MOVF W#VLTx , W
        SUBWF W#D1 , W
        BTFSC Reg_Status , Flag_Z
        GOTO @5
        BTFSS Reg_Status , Flag_C
        GOTO @5
        MOVLW 0x05
        MOVWF Y
@5:     SLEEP
        GOTO $-1
@@RD:   MOVWF Reg_Eeadr
        BSF Reg_Status    , Bit_5
        BSF Reg_Eecon1    , Bit_0
        Nop
        BCF Reg_Status2   , Bit_5
        MOVF Reg_Eedata   , W
        RETURN
@@DV10: Movwf W#D2
        Clrf  W#D1
        Movlw 0xA0
        Movwf W#D3
        Movf  W#D3 , W
        Subwf W#D2 , W
        BTFSS Reg_Status , Flag_C
        Goto  $+2
        Movwf W#D2
        RLF W#D1 , F
        RRF W#D3 , F
        BTFSS W#D3, Bit_0
        Goto $-8
        Movf W#D1 , W
        Return
@@DV10C: Movf W#D2 , W
        Return
        END


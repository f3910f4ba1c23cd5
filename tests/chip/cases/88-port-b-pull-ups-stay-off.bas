' The program never switches on port B's weak pull-ups: OPTION's bit 7 stays
' set, whatever interrupt the program uses, and B0 and B4, with nothing
' driving them, read 0. Once inline assembly clears the bit, they read 1.
' CYCLES 5000
' EXPECT O AND &H80 = &H80
' EXPECT B0A = 0
' EXPECT B4A = 0
' EXPECT B0B = 1
' EXPECT B4B = 1
DIM O AS BYTE
DIM B0A AS BYTE
DIM B4A AS BYTE
DIM B0B AS BYTE
DIM B4B AS BYTE
ON EXTERNAL INTERRUPT CALL EST
ON LINE INTERRUPT CALL LIN
ON TIMER INTERRUPT CALL TICK
B0A = INPUT(B0)
B4A = INPUT(B4)
ASM{ BSF Reg_Status , Bit_5
 MOVF Reg_Option , W
 BCF Reg_Option , Bit_7
 BCF Reg_Status , Bit_5
 MOVWF O }
WAIT 10
B0B = INPUT(B0)
B4B = INPUT(B4)
GIRO:
GOTO GIRO
END
SUB EST
END SUB
SUB LIN
END SUB
SUB TICK
END SUB

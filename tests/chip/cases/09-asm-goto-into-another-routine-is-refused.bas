' A GOTO in inline assembly that leaves its SUB for a label of another SUB:
' S5 jumps into S6, whose DIV10 the call-depth check would count under S6,
' never under S5. Six levels of SUBs and the timer's two fill the stack's
' eight; the DIV10 reached through the jump is a ninth, and an interrupt on
' top of it overwrites the main program's oldest return address. Refused like
' the BASIC GOTO; were it translated, the loop would never reach FATTO = 1
' (the checks below are what the chip must do).
' CYCLES 400000
' REFUSED GOTO verso un'altra routine: l'etichetta ETQ7 è nella subroutine S6, il GOTO nella subroutine S5.
' EXPECT FATTO = 1
' EXPECT X = 200
' EXPECT Y = 20
DIM X, Y, I, FATTO, N AS BYTE
ON TIMER INTERRUPT CALL TICK
SET TIMER RATE TO 0
FATTO = 0
X = 200
FOR I = 1 TO 100
CALL S0
NEXT I
FATTO = 1
END
SUB S0
CALL S1
END SUB
SUB S1
CALL S2
END SUB
SUB S2
CALL S3
END SUB
SUB S3
CALL S4
END SUB
SUB S4
CALL S5
END SUB
SUB S5
ASM(GOTO ETQ7)
END SUB
SUB S6
ETQ7: Y = DIV10(X)
END SUB
SUB TICK
N = N + 1
END SUB

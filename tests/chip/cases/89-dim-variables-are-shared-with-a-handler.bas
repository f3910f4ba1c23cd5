' The interrupt entry saves the translator's own bytes, not the variables of
' DIM: a variable that the main program and a handler both use for their
' work is changed under the main program. The main program keeps 5 in T
' over a WAIT during which B0 rises; the handler uses T for its own count and
' the main program finds 99 there. U, which only the handler uses, leaves
' the main program's V alone.
' CYCLES 8000
' PIN B0 0 1000 1 1100 0
' EXPECT T1 = 99
' EXPECT V1 = 5
DIM T AS BYTE
DIM T1 AS BYTE
DIM U AS BYTE
DIM V AS BYTE
DIM V1 AS BYTE
ON EXTERNAL INTERRUPT CALL EST
T = 5
V = 5
WAIT 255, 2
T1 = T
V1 = V
GIRO:
GOTO GIRO
END
SUB EST
T = 99
U = 99
END SUB

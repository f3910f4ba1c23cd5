' RND reads TMR0. After ON TIMER INTERRUPT the timer counts the internal
' clock through the 1:256 prescaler, one count every 256 instruction cycles:
' two RND in a row, one instruction cycle apart, give the same number or the
' next one. Without the prescaler they are one count per cycle apart
' (74-rnd-reads-tmr0-without-an-interrupt.bas).
' CYCLES 20000
' EXPECT R2 - R1 <= 1
' EXPECT Q2 - Q1 <= 1
' EXPECT Q1 - R1 >= 30          ' TMR0 went on meanwhile
DIM R1 AS BYTE
DIM R2 AS BYTE
DIM Q1 AS BYTE
DIM Q2 AS BYTE
DIM T AS BYTE
ON TIMER INTERRUPT CALL TICK
WAIT 255, 2
R1 = RND
R2 = RND
WAIT 255, 8
Q1 = RND
Q2 = RND
GIRO:
GOTO GIRO
END
SUB TICK
T = T + 1
END SUB

' In SLEEP the chip's clock stops, and TMR0 with it: the timer's interrupt
' does not end a STOP. The handler runs three times before the STOP (TMR0
' counts every cycle, an overflow each 256), then the program sleeps to the
' end of the run.
' CYCLES 30000
' EXPECT T = 3
' EXPECT X = 1
DIM T AS BYTE
DIM X AS BYTE
ON TIMER INTERRUPT CALL TICK
SET TIMER RATE TO 0
DO WHILE T < 3
LOOP
X = 1
STOP
X = 2
GIRO:
GOTO GIRO
END
SUB TICK
T = T + 1
END SUB

' Two rates, the external clock and a start value: the timer's entry reads
' OPTION and reloads TMR0 for the clock and the rate it finds, adding the
' start value alone for the external clock, the start value plus two without
' the prescaler, and plus one after a wait with the prescaler at 1:32.
DIM N AS BYTE
ON TIMER INTERRUPT CALL CONTA
SET INIT TIMER TO 131
SET TIMER RATE TO 5
GIRO:
IF N < 250 THEN GOTO GIRO
SET TIMER RATE TO 0
N = 0
ANCORA:
IF N < 250 THEN GOTO ANCORA
SET EXTERNAL CLOCK
FINE:
GOTO FINE
END
SUB CONTA
N = N + 1
END SUB

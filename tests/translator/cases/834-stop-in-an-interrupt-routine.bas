' The routine of the timer interrupt calls K, which stops the chip.
DIM X AS BYTE
ON TIMER INTERRUPT CALL H
X = 1
END
SUB H
CALL K
END SUB
SUB K
IF X = 9 THEN STOP
END SUB

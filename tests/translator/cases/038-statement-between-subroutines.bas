' Y = 7 stands after the END SUB of P, outside every routine: the chip never runs it.
DIM X, Y AS BYTE
CALL P
CALL Q
END
SUB P
X = 1
END SUB
Y = 7
SUB Q
X = 2
END SUB

' Two functions of one kind in a condition: the first value waits in a byte of its own.
' A DIV10R written before a DIV10 reads the division made before the condition.
DIM X, Z, Y AS BYTE
DATA 1, 2
IF GETDATA(1) = GETDATA(2) THEN Y = 1
IF READ(1) < READ(X) THEN
Y = 2
END IF
IF DIV10(X) = DIV10(Z) THEN Y = 3
IF DIV10R(X) < DIV10(Z) THEN Y = 4
IF DIV10(Z) > READ(2) THEN Y = 5
END

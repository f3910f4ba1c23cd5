' The NEXT of the loop stands inside the IF opened in its body.
DIM I, X AS BYTE
FOR I = 1 TO 5
IF X = 0 THEN
X = 2
NEXT I
END IF
END

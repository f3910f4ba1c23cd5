' A number with its sign in a sum or a difference is its byte: Y + -1 adds
' 255, so it takes one away; -0 is 0 and 007 is 7 wherever they stand.
' CYCLES 2000
' EXPECT R1 = 9            ' Y + -1
' EXPECT R2 = 138          ' Y + -128
' EXPECT R3 = 11           ' Y - -1
' EXPECT R4 = 9            ' -1 + Y
' EXPECT R5 = 250          ' -5 - 1, worked out by the translator
' EXPECT R6 = 10           ' -0 + Y
' EXPECT R7 = 17           ' Y + 007
' EXPECT R8 = 7            ' R8 + -3 from 10
' EXPECT R9 = 1            ' IF Y > 009 THEN R9 = 1
DIM Y AS BYTE
DIM R1 AS BYTE
DIM R2 AS BYTE
DIM R3 AS BYTE
DIM R4 AS BYTE
DIM R5 AS BYTE
DIM R6 AS BYTE
DIM R7 AS BYTE
DIM R8 AS BYTE
DIM R9 AS BYTE
Y = 010
R1 = Y + -1
R2 = Y + -128
R3 = Y - -1
R4 = -1 + Y
R5 = -5 - 1
R6 = -0 + Y
R7 = Y + 007
R8 = 10
R8 = R8 + -3
R9 = -0
IF Y > 009 THEN R9 = 1
END

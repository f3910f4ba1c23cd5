' A CONST or SYMBOL name inside a string stays the letters written: with
' CONST K = 3, WRITE "K" writes the code of K and DATA "K" holds it; with
' SYMBOL LED = B0, WRITE "LED" writes its three letters.
' CYCLES 20000
' EXPECT R1 = &H4B         ' GETDATA(1): "K"
' EXPECT R2 = 7            ' GETDATA(2)
' EXPECT R3 = &H4B         ' READ(1): "K"
' EXPECT R4 = &H4C         ' READ(2): "L"
' EXPECT R5 = &H45         ' READ(3): "E"
' EXPECT R6 = &H44         ' READ(4): "D"
' EXPECT R7 = 3            ' K outside the quotes
' EXPECT REG(&H06) AND 1 = 1   ' SET LED sets B0
CONST K = 3
SYMBOL LED = B0
DIM R1 AS BYTE
DIM R2 AS BYTE
DIM R3 AS BYTE
DIM R4 AS BYTE
DIM R5 AS BYTE
DIM R6 AS BYTE
DIM R7 AS BYTE
CONFIG B AS OUTPUT
DATA "K", 7
WRITE "K", 1
WRITE "LED", 2
R1 = GETDATA(1)
R2 = GETDATA(2)
R3 = READ(1)
R4 = READ(2)
R5 = READ(3)
R6 = READ(4)
R7 = K
SET LED
END

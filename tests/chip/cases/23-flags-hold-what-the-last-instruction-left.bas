' FLAG_CARRY and FLAG_ZERO read what the last instruction that set them
' left. After a difference the carry is 1 when nothing was borrowed; after a
' sum, when it passed 255. Reading the carry into a variable clears and
' counts the variable, which sets the zero flag anew: read the zero flag first.
' CYCLES 3000
' EXPECT Z1 = 0                ' 3 - 5 is not zero...
' EXPECT C1 = 0                ' ...and borrows
' EXPECT Z1B = 1               ' C1 = FLAG_CARRY cleared C1 and left it 0
' EXPECT Z2 = 1                ' 5 - 5 is zero...
' EXPECT C2 = 1                ' ...and borrows nothing
' EXPECT C3 = 1                ' 5 - 5 again, carry read first...
' EXPECT Z3 = 0                ' ...then the zero flag tells of C3 = 1, not of 5 - 5
' EXPECT C4 = 1                ' 200 + 100 passes 255
' EXPECT C5 = 0                ' 100 + 100 does not
DIM Y, Z, D AS BYTE
DIM C1, Z1, Z1B, C2, Z2, C3, Z3, C4, C5 AS BYTE
Y = 3
Z = 5
D = Y - Z
Z1 = FLAG_ZERO
C1 = FLAG_CARRY
Z1B = FLAG_ZERO
Y = 5
D = Y - Z
Z2 = FLAG_ZERO
C2 = FLAG_CARRY
D = Y - Z
C3 = FLAG_CARRY
Z3 = FLAG_ZERO
Y = 200
Z = 100
D = Y + Z
C4 = FLAG_CARRY
Y = 100
D = Y + Z
C5 = FLAG_CARRY
END

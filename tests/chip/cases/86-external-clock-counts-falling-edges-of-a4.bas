' Without SET TIMER EDGE the timer counts the falling edges of A4: three
' rising and two falling ones give 2. Before that, a CONFIG of port A that
' does not name A4 as an input makes it an output, and the timer counts
' nothing while it is one (the latch holds 0: the pulses do not reach it).
' CYCLES 10000
' PIN A4 0 1000 1 1400 0 2000 1 2400 0 3000 1 3400 0 6000 1 6400 0 7000 1 7400 0 8000 1
'
' EXPECT N1 = 0
' EXPECT N2 = 2
DIM N1 AS BYTE
DIM N2 AS BYTE
CONFIG A3 AS INPUT
SET TIMER RATE TO 0
SET EXTERNAL CLOCK
WAIT 255, 4
N1 = RND
RECONFIG A4 AS INPUT
GIRO:
N2 = RND
GOTO GIRO
END

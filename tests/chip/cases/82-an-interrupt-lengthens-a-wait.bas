' WAIT counts its own cycles only: an interrupt that comes while it runs adds
' the cycles of the entry, the handler and the exit to the pause. TMR0 counts
' every instruction cycle (internal clock, the prescaler left to the
' watchdog); "Sn = RND" and "En = RND" read it around two WAIT 50 (4 * 50 + 1
' cycles, plus 2). B0 rises during the second one only.
' CYCLES 30000
' PIN B0 0 21730 1 21780 0
' EXPECT E0 - S0 = 203         ' no interrupt
' EXPECT E1 - S1 >= 230        ' the entry, the handler and the exit, about
' EXPECT E1 - S1 <= 236        ' 30 cycles, in the pause
' EXPECT N = 1
DIM S0 AS BYTE
DIM E0 AS BYTE
DIM S1 AS BYTE
DIM E1 AS BYTE
DIM N AS BYTE
ON EXTERNAL INTERRUPT CALL EST
SET INTERNAL CLOCK
S0 = RND
WAIT 50
E0 = RND
WAIT 255, 20
S1 = RND
WAIT 50
E1 = RND
GIRO:
GOTO GIRO
END
SUB EST
N = N + 1
END SUB

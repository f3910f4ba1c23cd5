' The external interrupt's flag is cleared when the handler ends, so only the
' edges that come while it runs are lost. A button's bounces call a short
' handler once for each rising edge: the first burst (rises at 1000, 1300,
' 1600) counts 3. For the second burst the handler waits about 5100 cycles
' before it ends, longer than the bounces, and counts the burst once.
' CYCLES 40000
' PIN B0 0 1000 1 1100 0 1300 1 1400 0 1600 1 15000 0 20000 1 20100 0 20300 1 20400 0 20600 1
' EXPECT E1 = 3
' EXPECT E = 4
DIM E AS BYTE
DIM E1 AS BYTE
DIM LUNGO AS BYTE
ON EXTERNAL INTERRUPT CALL PULSANTE
WAIT 255, 10
E1 = E
LUNGO = 1
GIRO:
GOTO GIRO
END
SUB PULSANTE
E = E + 1
IF LUNGO = 1 THEN WAIT 255, 4
END SUB

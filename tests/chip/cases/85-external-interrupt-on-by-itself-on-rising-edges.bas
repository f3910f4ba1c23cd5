' ON EXTERNAL INTERRUPT switches its interrupt on at start-up, and without
' SET EXTERNAL INTERRUPT EDGE it comes on the rising edge of B0 (OPTION as at
' power-on): three pulses, the run stopped after the third rise and before
' its fall.
' CYCLES 3200
' PULSES B0 1000 1000 400 3
'
' EXPECT E = 3
DIM E AS BYTE
ON EXTERNAL INTERRUPT CALL EST
GIRO:
GOTO GIRO
END
SUB EST
E = E + 1
END SUB

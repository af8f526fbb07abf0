use effects/FX_Slam.fx

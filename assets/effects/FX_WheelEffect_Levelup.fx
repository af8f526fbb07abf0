fx/wave flat life .4 at 0 .4 0 size 11 4 color #ffffff00 #ffe45c
fx/streak streak count 14 life .4 at 0 .6 0 radius 5.5 speed -9 aspect 4 size .1 .35 0 color #fff6c0

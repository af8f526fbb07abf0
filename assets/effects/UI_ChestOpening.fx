fx/streak streak count 14 life .3 .5 cone 110 speed 9 16 brake aspect 3.5 size .35 0 color #fff6c0 #ffd23e
fx/spark count 16 life .5 .8 cone 140 speed 5 10 gravity 12 size .6 0 color #fff6c0

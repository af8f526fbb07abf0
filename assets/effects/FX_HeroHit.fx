fx/burst life .16 tumble size 1.2 2 .6 color #ffffff #ff4b4b
fx/streak streak count 6 life .2 .3 speed 9 14 rise -2 8 brake aspect 3 size .3 0 color #ffb0b0 #ff3030

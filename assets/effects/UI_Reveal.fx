ui/glow life .5 size 3 8 glow 1 color #ffffff #ffd23e00
fx/spark count 22 life .5 .9 radius .8 speed 4 9 brake size .7 0 color #fff6c0 #ffd23e
fx/spark loop count 10 life 1.4 cone 220 radius 1.5 2.8 rise .2 .5 size 0 .45 0 color #ffffff

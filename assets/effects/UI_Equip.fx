ui/glow life .4 size 1.2 2.8 glow 1 color #fff6c0 #ffd23e00
fx/spark count 10 life .35 .55 radius .4 speed 2 3.5 brake size .45 0 color #fff6c0

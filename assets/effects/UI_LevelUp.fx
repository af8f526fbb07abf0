ui/glow life .5 size 1.5 3.4 glow 1 color #fff6c0 #ffd23e00
fx/spark count 12 life .4 .6 radius .5 speed 2.5 4 brake size .5 0 color #fff6c0
icons/upgrade count 4 life .45 over .2 radius .3 .7 rise 2 3 size .3 .55 .5 color #ffffff #ffffff #ffffff00

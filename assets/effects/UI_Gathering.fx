fx/spark loop count 16 life .5 radius 2.4 speed -4.4 size 0 .5 .1 color #fff6c0 #ffd23e

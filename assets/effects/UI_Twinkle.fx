fx/spark loop count 5 life 1.6 radius .6 1.3 rise .1 .3 size 0 .32 0 color #fff6c0

fx/spark loop count 10 life 1 1.6 speed 1.5 3.5 brake size 0 .5 0 color #fff6c0
fx/shard loop count 9 life 1.6 2.2 speed 1 3 rise 1 2 gravity 2.5 tumble spin 300 size .25 .25 0 color #74c0ff
fx/shard loop count 9 life 1.6 2.2 speed 1 3 rise 1 2 gravity 2.5 tumble spin -300 size .25 .25 0 color #ff7ab8

fx/dot count 4 life .35 .5 speed 2 4 rise 3 7 brake size .3 .5 0 color #c8ff6b #5cc82a

fx/chevron loop count 4 life .9 radius .9 1.2 rise 2.5 3.5 size 0 .55 0 color #ff6a3c

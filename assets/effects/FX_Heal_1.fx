// Also plays every second while the hero regenerates, so it is kept small.
fx/plus count 4 over .35 life .7 at 0 1 0 radius .9 1.4 rise 2.5 3.5 size .2 .65 .55 0 color #e0ffe4 #2fe05a

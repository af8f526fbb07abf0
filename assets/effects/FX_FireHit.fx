fx/flame count 6 life .35 .5 at 0 .4 0 radius .2 speed 2 5 rise 3 7 brake size 1.3 1 0 color #fff06b #ff7a1f #e5392f

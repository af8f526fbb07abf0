fx/burst life .15 tumble size .9 1.6 .4 color #ffffff #ff8ae0
fx/dot count 5 life .3 speed 6 9 rise 0 6 brake size .35 0 color #ff8ae0

fx/ice upright loop at 0 0 -.8 size 1.7 aspect 2 color #a8e8ffa0
fx/ice upright loop at .8 0 -.7 size .8 aspect 2 color #d0f4ffd0
fx/ice upright loop at -.8 0 -.7 size .9 aspect 1.6 color #d0f4ffd0

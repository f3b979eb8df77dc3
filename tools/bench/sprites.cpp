// Many moving sprites, against the same quads drawn by a bare GL loop.

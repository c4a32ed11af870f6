import random, subprocess
A='/work/main/assets/art/'
for s in ['match_items','backg','item_border','room_background','BombExplode']:
    subprocess.run(['rsvg-convert','-o',f'/tmp/art/{s}.png',A+s+'.svg'])
def frame(sheet,i,W,H,x,y):
    return (f'<svg x="{x}" y="{y}" width="{W}" height="{H}" viewBox="{i*W} 0 {W} {H}">'
            f'<image href="/tmp/art/{sheet}.png" width="{N[sheet]*W}" height="{H}"/></svg>')
import sys
N={'match_items':28,'backg':5,'item_border':3}
rnd=random.Random(1)
out=['<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280">',
     '<image href="/tmp/art/room_background.png" width="720" height="1280"/>']
# shape: cut two cells top corners to test corners
cut={(0,0),(6,0)}
cells=[(c,r) for r in range(8) for c in range(7) if (c,r) not in cut]
def has(c,r): return (c,r) in cells
for c,r in cells:
    pic=0
    if not has(c,r-1) and not has(c+1,r): pic=2
    if not has(c-1,r) and not has(c,r-1): pic=1
    if not has(c,r+1) and not has(c-1,r): pic=3
    if not has(c,r+1) and not has(c+1,r): pic=4
    x=45+90*c; y=255+90*r
    out.append(frame('backg',pic,90,90,x,y))
for c,r in cells:
    x=45+90*c; y=255+90*r
    out.append(frame('item_border',2 if (c,r) in {(3,3),(3,4)} else (c+r)%2,90,90,x,y))
extra=[7,13,19,21,22,23,24,25,26,27,10,16,12,15]
for i,(c,r) in enumerate(cells):
    x=45+90*c; y=255+90*r
    k = extra[i//4] if i%4==0 and i//4 < len(extra) else rnd.randint(1,6)
    if k in (21,22):
        out.append(frame('match_items',rnd.randint(1,6),90,90,x,y))
    out.append(frame('match_items',k,90,90,x,y))
    if k in (19,26,27):
        out.append(f'<text x="{x+45}" y="{y+58}" font-family="DejaVu Sans" font-weight="bold" font-size="34" text-anchor="middle">7</text>')
out.append('</svg>')
open('/tmp/art/mock.svg','w').write('\n'.join(out))
subprocess.run(['rsvg-convert','-o','/tmp/art/mock.png','/tmp/art/mock.svg'])
subprocess.run(['convert','/tmp/art/mock.png','-resize','50%','/tmp/art/mock_50.png'])

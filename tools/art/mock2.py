import subprocess,re
A='/work/main/assets/art/'
def info(s):
    t=open(A+s+'.svg').read()
    m=re.search(r'width="(\d+)" height="(\d+)"',t); return int(m.group(1)),int(m.group(2))
def pic(s,frame,x,y,ox,oy,frames=1,scale=1):
    W,H=info(s); w=W//frames
    subprocess.run(['rsvg-convert','-o',f'/tmp/art/{s}.png',A+s+'.svg'])
    return (f'<g transform="translate({x},{y}) scale({scale}) translate({-ox},{-oy})"><svg width="{w}" height="{H}" viewBox="{frame*w} 0 {w} {H}">'
            f'<image href="/tmp/art/{s}.png" width="{W}" height="{H}"/></svg></g>')
def num(x,y,t,size=48,anchor='middle',fill='#fff'):
    return f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-weight="bold" font-size="{size}" text-anchor="{anchor}" fill="{fill}" stroke="#3a0a30" stroke-width="5" paint-order="stroke">{t}</text>'
o=['<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280">']
o.append(pic('room_background',0,0,0,0,0))
x,y=360,640
o.append(pic('StartLevel',0,x,y,340,330))
o.append(pic('messageendlevel_header',0,x,y-320,260,62))
o.append(pic('levelinfo',0,330,y-320,110,40))
o.append(num(450,y-320+17,'12',50,'start'))
o.append(pic('score',0,x,y-150,190,35))
o.append(num(x,y-70+18,'2500',56))
o.append(pic('time',0,x+50,y+40,170,35))
o.append(num(x+100,y+40+17,'60',50))
o.append(pic('seconds',0,x+150,y+23,0,0))
o.append(pic('moves',0,x+85,y+140,200,35))
o.append(num(x+95,y+140+17,'25',50,'start'))
o.append(pic('three_stars',4,x-250,y+250,75,32,6))
o.append(num(x-280,y+190+22,'Best',26,'start'))
for i,c in enumerate([1,4]):
    yy=y+200+55*i
    o.append(num(x+250-40,yy-5+10,'10 x',24,'start'))
    o.append(pic('match_items',c,x+250+28,yy+12,45,45,28,0.6))
o.append(pic('start_button',0,x,y+300,160,60))
o.append(f'<text x="{x}" y="{y+300+14}" font-family="DejaVu Sans" font-weight="bold" font-size="40" text-anchor="middle">Start</text>')
o.append('</svg>')
open('/tmp/art/mock2.svg','w').write('\n'.join(o))
subprocess.run(['rsvg-convert','-o','/tmp/art/mock2.png','/tmp/art/mock2.svg'])

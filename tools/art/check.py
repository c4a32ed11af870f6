import re,subprocess,os
src=open('/work/main/src/core/sprites.cpp').read()
ok=True
names=set()
for m in re.finditer(r'const SpriteSheet (\w+)\{\s*"(\w+)", "([\w.]+)", (\d+), (\d+), (\d+), (-?\d+), (-?\d+)\}',src):
    var,name,file,n,w,h,ox,oy=m.groups(); n,w,h=int(n),int(w),int(h)
    names.add(name)
    svg=f'/work/main/assets/art/{name}.svg'
    if var!=name or file!=name+'.png' or not os.path.exists(svg): print('BAD name',var,name,file); ok=False; continue
    out=subprocess.run(['rsvg-convert','-o','/tmp/art/chk.png',svg],capture_output=True,text=True)
    if out.stderr: print(name,'rsvg stderr:',out.stderr.strip())
    dim=subprocess.run(['identify','-format','%w %h','/tmp/art/chk.png'],capture_output=True,text=True).stdout.split()
    if [int(dim[0]),int(dim[1])]!=[n*w,h]: print('BAD size',name,dim,n*w,h); ok=False
inall=re.search(r'kAll\{(.*?)\}',src,re.S).group(1)
listed=set(re.findall(r'&(\w+)',inall))
svgs={f[:-4] for f in os.listdir('/work/main/assets/art') if f.endswith('.svg')}
print('defined',len(names),'listed',len(listed),'svgs',len(svgs))
if names!=listed: print('listed mismatch',names^listed); ok=False
if svgs-names: print('svg without sheet (maybe others\'):',svgs-names)
hdr=open('/work/main/src/core/sprites.h').read()
decl=set(re.findall(r'extern const SpriteSheet (\w+);',hdr))
if decl!=names: print('decl mismatch',decl^names); ok=False
print('OK' if ok else 'FAIL')

import subprocess,re,sys
png=sys.argv[1]; W=int(sys.argv[2]); frames=[int(x) for x in sys.argv[3:]]
for i in frames:
    out=subprocess.run(['convert',png,'-crop',f'{W}x{W}+{i*W}+0','+repage','-depth','8','txt:-'],capture_output=True,text=True).stdout
    s=n=0
    for line in out.splitlines()[1:]:
        m=re.search(r':\s*\((\d+),(\d+),(\d+),(\d+)\)',line)
        if m:
            r,g,b,a=map(int,m.groups())
            if a>200: s+=0.2126*r+0.7152*g+0.0722*b; n+=1
    print(i, round(s/n), n)

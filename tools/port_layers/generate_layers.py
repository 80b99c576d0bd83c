#!/usr/bin/env python3
"""Writes tests/support/port_layers.cpp: for every port (a class XxxPort in a */ports/*_port.h
header), a stack of test answers that sends each operation to the topmost fake overriding it.
Run from the source root after changing a port's operations; the seam listing test checks that
every operation has its forwarder."""
import glob
import re
import sys

# ---- reading C++ declarations: comments and literals blanked, braces matched ----

def mask(src):
    """Same length text with comments and string/char literals blanked (newlines kept)."""
    out = list(src); i = 0; n = len(src)
    while i < n:
        c = src[i]
        if src.startswith('//', i):
            j = src.find('\n', i); j = n if j < 0 else j
            for k in range(i, j): out[k] = ' '
            i = j
        elif src.startswith('/*', i):
            j = src.find('*/', i + 2); j = n if j < 0 else j + 2
            for k in range(i, j):
                if src[k] != '\n': out[k] = ' '
            i = j
        elif c == '"' or c == "'":
            # raw strings are not used in headers we touch
            j = i + 1
            while j < n and src[j] != c:
                if src[j] == '\\': j += 1
                j += 1
            for k in range(i + 1, min(j, n)): out[k] = ' '
            i = j + 1
        else:
            i += 1
    return ''.join(out)

def closing(m, i, o='{', c='}'):
    d = 0
    for k in range(i, len(m)):
        if m[k] == o: d += 1
        elif m[k] == c:
            d -= 1
            if d == 0: return k
    return -1

CLASS_RE = re.compile(r'\b(class|struct)\s+(\w+)\s*(final\s*)?(:[^;{()]*)?\{')

def classes(src, m=None):
    """Yields (name, bases list, start, body_open, body_close)."""
    m = m or mask(src)
    for mo in CLASS_RE.finditer(m):
        if m[max(0, mo.start()-5):mo.start()].strip().endswith('enum'): continue
        name = mo.group(2)
        bases = []
        if mo.group(4):
            for b in re.sub(r'<[^<>]*>', '', mo.group(4)[1:]).split(','):
                words = [w for w in re.findall(r'\w+', b) if w not in ('public', 'private', 'protected', 'virtual')]
                if words: bases.append(words[-1])
        op = mo.end() - 1
        yield name, bases, mo.start(), op, closing(m, op)

def members(src, m, op, cl):
    """Member declarations of a class body at top level: list of dict(start,end,text_start,name,virtual,override).
    text_start includes attached comment lines above."""
    res = []
    i = op + 1; start = i; paren = 0
    while i < cl:
        ch = m[i]
        if ch == '(':
            paren += 1
        elif ch == ')':
            paren -= 1
        elif paren == 0 and ch in ';{':
            end = i
            if ch == '{':
                end = closing(m, i)
                # a nested class/enum body followed by ';'
                j = end + 1
                while j < cl and m[j] in ' \t\n': j += 1
                if j < cl and m[j] == ';': end = j
            decl = m[start:i]
            e = end + 1
            eol = src.find('\n', e)
            if eol > 0 and eol <= cl and src[e:eol].strip().startswith('//') and m[e:eol].strip() == '':
                e = eol
            res.append(_member(src, m, start, e, decl))
            i = e; start = i
            continue
        elif paren == 0 and ch == ':' and re.search(r'\b(public|private|protected)\s*$', m[start:i]):
            start = i + 1
        i += 1
    return [r for r in res if r]

def _member(src, m, s, e, decl):
    d = decl.strip()
    if not d: return None
    mo = re.search(r'(~?\w+)\s*\(', d)
    name = None
    if mo and not re.match(r'\s*(class|struct|enum|using|friend|static_assert)\b', d):
        name = mo.group(1)
    # actual start: skip whitespace
    ts = s
    while ts < e and m[ts] in ' \t\n': ts += 1
    # attach comment lines directly above (src text, since m blanks comments)
    line_start = src.rfind('\n', 0, ts) + 1
    cs = line_start
    while True:
        prev_end = cs - 1
        if prev_end <= 0: break
        prev_start = src.rfind('\n', 0, prev_end) + 1
        line = src[prev_start:prev_end]
        if line.strip().startswith('//'):
            cs = prev_start
        else:
            break
    return dict(start=line_start, text_start=cs, end=e, name=name, decl=d,
                virtual=bool(re.search(r'\bvirtual\b', d)), override=bool(re.search(r'\b(override|final)\b', d)))

def read(p):
    with open(p, encoding='utf-8', errors='surrogateescape') as f: return f.read()

def write(p, t):
    with open(p, 'w', encoding='utf-8', errors='surrogateescape') as f: f.write(t)

# ---- the stacks ----
PH = sorted(glob.glob('*/ports/*_port.h'))
def split_params(p):
    out, d, cur = [], 0, ''
    for ch in p:
        if ch in '<([': d += 1
        if ch in '>)]': d -= 1
        if ch == ',' and d == 0: out.append(cur); cur = ''
        else: cur += ch
    if cur.strip(): out.append(cur)
    return [x.strip() for x in out]
def ptype(x):
    x = re.sub(r'\s*=.*$', '', x).strip()
    mo = re.match(r'^(.*?[\s&*>])(\w+)$', x)
    if mo and mo.group(1).strip() and mo.group(1).strip() not in ('const', 'unsigned', 'signed', 'struct', 'class') and not mo.group(1).strip().endswith('::'):
        return mo.group(1).strip()
    return x
classes_out = []; spec = []; incs = []
for h in PH:
    src = read(h); m = mask(src)
    for name, bases, s, op, cl in classes(src, m):
        if not name.endswith('Port') or name + ' {' not in src: continue
        incs.append(h)
        fns = []
        for mm in members(src, m, op, cl):
            d = mm['decl']
            if not (mm['virtual'] and mm['name'] and not mm['name'].startswith('~')): continue
            d = re.sub(r'\s+', ' ', d.replace('virtual ', '', 1)).strip()
            i = d.index(mm['name'] + '(')
            ret = d[:i].strip()
            depth = 0; j = i + len(mm['name'])
            for k in range(j, len(d)):
                if d[k] == '(': depth += 1
                elif d[k] == ')':
                    depth -= 1
                    if depth == 0: close = k; break
            params = split_params(d[j + 1:close])
            tail = d[close + 1:]
            const = ' const' if re.search(r'\bconst\b', tail) else ''
            types = [ptype(x) for x in params]
            args = ', '.join(f'{t} a{n}' for n, t in enumerate(types))
            fwd = ', '.join(f'std::forward<{t}>(a{n})' for n, t in enumerate(types))
            pmf = f'{ret} ({name}::*)({", ".join(types)}){const}'
            body = (f'  {ret} {mm["name"]}({args}){const} override {{\n'
                    f'    if (auto* layer = Layer(static_cast<{pmf}>(&{name}::{mm["name"]})))\n'
                    f'      return layer->{mm["name"]}({fwd});\n'
                    f'    return {name}::{mm["name"]}({fwd});\n  }}\n')
            fns.append(body)
        classes_out.append(f'class {name}Layers final : public PortLayers<{name}> {{\n public:\n' + ''.join(fns) + '};\n')
        spec.append(f'template <>\nvoid PushLayer<{name}>(std::shared_ptr<{name}> layer) {{\n  Push<{name}Layers>(std::move(layer));\n}}\n')
out = '''// Generated by tools/port_layers/generate_layers.py from the ports' declarations: one stack of
// test answers per port. Run it again from the source root when a port's operations change.
#include "tests/support/port_layers.h"

#include <memory>
#include <utility>

''' + ''.join(f'#include "{h}"\n' for h in sorted(set(incs))) + '''
namespace {

''' + '\n'.join(classes_out) + '''
}  // namespace

''' + '\n'.join(spec)
write('tests/support/port_layers.cpp', out)
print(len(classes_out), 'ports')
# The generated file keeps the tree's format.
import shutil
import subprocess
if shutil.which('clang-format'):
    subprocess.run(['clang-format', '-i', '--style=file', 'tests/support/port_layers.cpp'], check=True)

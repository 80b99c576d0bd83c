#!/usr/bin/env python3
"""Builds base/gb_big5_tables.cpp, the built-in GB2312 -> Big5 and Big5 -> GB tables.

Run by hand on a machine with glibc iconv, OpenCC (Debian package opencc: opencc_dict and its
dictionaries) and the Unicode data files (Debian package unicode-data); the build never runs
it. The output is committed.

    python3 tools/gen_gb_big5/gen_gb_big5.py > base/gb_big5_tables.cpp

Sources: glibc iconv (GB2312 to tell which codes GB2312 assigns, CP936 to read them as Windows
does, CP950 for standard Big5, BIG5-HKSCS for the extension rows and the Hong Kong set) and
OpenCC's single-character dictionaries (never the phrase ones). On top come the fixed entries
and the symbol look-alikes below, chosen so that the entry counts match the client's tables:
7,234 GB entries and 13,503 Big5 entries that are not 0x2020.

Every GB entry must name a glyph of the bitmap fonts, which hold standard Big5 and the
extension rows 0xC6A1..0xC8FE. A hanzi whose own form and OpenCC traditional forms are all
outside them takes, in this order (the source is printed in the counts on stderr):
  - a radical form's code in the extension rows, the radical itself or its CJK Radicals
    Supplement form (Unicode EquivalentUnifiedIdeograph.txt), as BIG5-HKSCS places it there;
  - the full character of a radical form (Unicode CJKRadicals.txt: 亻 takes 人);
  - a variant that standard Big5 holds, recorded in Unihan (Unihan_Variants.txt): the
    traditional variant, then the semantic and Z variants of the character and of its OpenCC
    traditional forms (着 takes 著, 硷 takes 鹼);
  - only then the Hong Kong set, whose codes lie outside the fonts.
"""

import bz2
import collections
import ctypes
import ctypes.util
import os
import subprocess
import sys
import tempfile

NONE = 0x2020
GB_SIZE = 13001
BIG5_SIZE = 14758
GB_EXPECTED = 7234
BIG5_EXPECTED = 13503

# Entries the client has whatever the code pages say.
GB_FIXED = {
    0xA1A1: NONE,  # the ideographic space has no counterpart
    0xF6D3: 0x916D,  # its traditional form lives only in the Hong Kong set
    0xF7FE: NONE,  # 齄
    0xD7FA: 0x9657, 0xD7FB: 0x9658, 0xD7FC: 0x9659, 0xD7FD: 0x965A, 0xD7FE: 0x965B,
    0xF8A1: 0xC2C8,
    0xDEB9: 0xB943,  # never read: the pair is looked up at index 13,000
}
# 瑒 and 禕 take their simplified forms, which only GBK holds.
BIG5_FIXED = {0xDEB4: 0xAB60, 0xE2FC: 0xB574}
# Traditional characters that GBK holds and that stay themselves.
BIG5_KEEP_AS_IS = set("遊")

# Simplified characters that standard Big5 also holds and that stay themselves although OpenCC
# knows a traditional form: the traditional form is the rarer reading.
KEEP_AS_IS = set(
    "干里游挨暗板杯背表卜布才彩仇出抵雕吊冬泛仿佛夫杆谷刮拐核合哄胡回奸僵姜借局巨克扣昆困漓梁了"
    "凌蒙蔑念娘戚千秋曲舍沈升私搜酸它苔同玩挽喂席弦向幸修恤旋咽御愈欲噪沾折志朱芸庵璇胄"
    "呆糊家累棱旗溯蓑糖逾污面只周致")

# GB2312 characters that standard Big5 lacks in this shape, and the Big5 one shown instead.
GB_LOOKALIKES = {
    "磙": "輥", "⌒": "︵",
    "・": "‧", "‖": "∥", "〖": "【", "〗": "】", "∶": "：", "∧": "︿", "∨": "﹀", "∑": "Σ",
    "∏": "Π", "≈": "≒", "∽": "～", "≤": "≦", "≥": "≧", "″": "〞", "〓": "＝", "＾": "︿",
    "｀": "‵", "々": "〃", "＂": "〞", "＇": "′", "［": "〔", "］": "〕",
    "━": "═", "┃": "║", "┏": "╔", "┓": "╗", "┗": "╚", "┛": "╝", "┣": "╠", "┫": "╣",
    "┳": "╦", "┻": "╩", "╋": "╬", "┄": "─", "┅": "═", "┆": "│",
}
# Big5 symbols that GB2312 lacks in this shape (or that read better as the GB2312 symbol).
BIG5_LOOKALIKES = {
    "﹐": "，", "﹑": "、", "﹒": "．", "﹔": "；", "﹕": "：", "﹖": "？", "﹗": "！",
    "﹙": "（", "﹚": "）", "﹛": "｛", "﹜": "｝", "﹝": "〔", "﹞": "〕", "﹟": "＃",
    "﹠": "＆", "﹡": "＊", "﹢": "＋", "﹣": "－", "﹤": "＜", "﹥": "＞", "﹦": "＝",
    "﹩": "＄", "﹪": "％", "﹫": "＠", "‧": "·", "╴": "─", "¯": "￣", "┼": "╋",
    "≦": "≤", "≧": "≥", "≒": "≈", "∣": "｜", "∕": "／", "﹨": "＼", "▔": "￣", "▁": "＿",
    "═": "━", "╔": "┏", "╗": "┓", "╚": "┗", "╝": "┛", "╠": "┣", "╣": "┫", "╦": "┳",
    "╩": "┻",
}
# The two codes of the extension rows 0xC6..0xC7 that convert: the full-width brackets.
BIG5_EXTENSION_KEPT = {0xC6E4, 0xC6E5}

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p),
                       ctypes.POINTER(ctypes.c_size_t), ctypes.POINTER(ctypes.c_char_p),
                       ctypes.POINTER(ctypes.c_size_t)]


class Iconv:
    def __init__(self, to, frm):
        self.handle = libc.iconv_open(to.encode(), frm.encode())
        if self.handle in (None, ctypes.c_void_p(-1).value):
            sys.exit(f"iconv lacks {frm} -> {to}")

    def __call__(self, data):
        libc.iconv(self.handle, None, None, None, None)
        src = ctypes.create_string_buffer(data, len(data))
        src_ptr = ctypes.c_char_p(ctypes.addressof(src))
        src_left = ctypes.c_size_t(len(data))
        dst = ctypes.create_string_buffer(16)
        dst_ptr = ctypes.c_char_p(ctypes.addressof(dst))
        dst_left = ctypes.c_size_t(16)
        failed = ctypes.c_size_t(-1).value
        if libc.iconv(self.handle, ctypes.byref(src_ptr), ctypes.byref(src_left),
                      ctypes.byref(dst_ptr), ctypes.byref(dst_left)) == failed or src_left.value:
            return None
        if libc.iconv(self.handle, None, None, ctypes.byref(dst_ptr),
                      ctypes.byref(dst_left)) == failed:
            return None
        return dst.raw[:16 - dst_left.value]


def decoder(charset):
    conv = Iconv("UTF-32LE", charset)

    def decode(code):
        out = conv(bytes([code >> 8, code & 0xFF]))
        return chr(int.from_bytes(out, "little")) if out and len(out) == 4 else None
    return decode


def encoder(charset):
    conv = Iconv(charset, "UTF-32LE")

    def encode(ch):
        out = conv(ord(ch).to_bytes(4, "little"))
        return out[0] << 8 | out[1] if out and len(out) == 2 else None
    return encode


gb2312_decode, cp936_decode = decoder("GB2312"), decoder("CP936")
cp950_decode, hkscs_decode = decoder("CP950"), decoder("BIG5-HKSCS")
cp936_encode = encoder("CP936")
cp950_raw_encode, hkscs_encode = encoder("CP950"), encoder("BIG5-HKSCS")


def gb2312_encode(ch):
    # Through CP936, which reads a few GB2312 symbols differently from glibc's GB2312.
    code = cp936_encode(ch)
    return code if code is not None and gb2312_decode(code) is not None else None


def cp950_encode(ch):
    # glibc puts private-use characters on rows 0xC6A1..0xC8FE; Windows leaves them to the
    # extension sets, so they do not count as standard Big5.
    code = cp950_raw_encode(ch)
    return None if code is None or 0xC6A1 <= code <= 0xC8FE else code


def load_opencc(name, folder):
    text_file = os.path.join(folder, name + ".txt")
    subprocess.run(["opencc_dict", "-i", f"/usr/share/opencc/{name}.ocd2", "-o", text_file,
                    "-f", "ocd2", "-t", "text"], check=True)
    table = {}
    with open(text_file, encoding="utf-8") as f:
        for line in f:
            key, values = line.rstrip("\n").split("\t")
            table[key] = values.split(" ")
    return table


with tempfile.TemporaryDirectory() as tmp:
    to_trad = load_opencc("STCharacters", tmp)
    to_simp = load_opencc("TSCharacters", tmp)
    tw_form = load_opencc("TWVariants", tmp)

UNICODE_DATA = "/usr/share/unicode"


def code_point(text):
    return chr(int(text.removeprefix("U+"), 16))


def load_unihan_variants():
    variants = collections.defaultdict(lambda: collections.defaultdict(list))
    with bz2.open(os.path.join(UNICODE_DATA, "Unihan_Variants.txt.bz2"), "rt",
                  encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            ch, field, values = line.rstrip("\n").split("\t")
            for value in values.split():
                variants[field][code_point(ch)].append(code_point(value.split("<")[0]))
    return variants


def load_radicals():
    """Radical forms (Kangxi, supplement and their unified ideographs) -> the full character."""
    full = {}
    forms = collections.defaultdict(set)  # unified radical form -> its radical code points
    with open(os.path.join(UNICODE_DATA, "CJKRadicals.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            number, radical, unified = (field.strip() for field in line.split(";"))
            main = number.rstrip("'")
            if main == number:
                full[main] = chr(int(unified, 16))
            if radical:
                forms[chr(int(unified, 16))].add(chr(int(radical, 16)))
            forms[chr(int(unified, 16))].add(chr(int(unified, 16)))
    numbers = {}
    with open(os.path.join(UNICODE_DATA, "CJKRadicals.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            number, _, unified = (field.strip() for field in line.split(";"))
            numbers[chr(int(unified, 16))] = number.rstrip("'")
    with open(os.path.join(UNICODE_DATA, "EquivalentUnifiedIdeograph.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if not line:
                continue
            radicals, unified = (field.strip() for field in line.split(";"))
            first, _, last = radicals.partition("..")
            for c in range(int(first, 16), int(last or first, 16) + 1):
                forms[chr(int(unified, 16))].add(chr(c))
    full_of = {ch: full[n] for ch, n in numbers.items() if full.get(n, ch) != ch}
    return forms, full_of


unihan = load_unihan_variants()
radical_forms, radical_full = load_radicals()

from_simp = collections.defaultdict(list)  # simplified -> traditional forms, by reverse lookup
for trad, simps in to_simp.items():
    for simp in simps:
        from_simp[simp].append(trad)


def traditional_forms(ch):
    forms = []
    for trad in to_trad.get(ch, []) + from_simp.get(ch, []):
        for form in (tw_form.get(trad, [trad])[0], trad):
            if form != ch and form not in forms:
                forms.append(form)
    return forms


def in_extension_rows(code):
    return code is not None and 0xC6A1 <= code <= 0xC8FE


def font_form(ch, forms):
    """A hanzi outside standard Big5: the code the fonts draw for it and its source, or None."""
    if ch in radical_forms:
        for form in sorted(radical_forms[ch]):
            if in_extension_rows(code := hkscs_encode(form)):
                return code, "extension rows (radical form)"
    if ch in radical_full and (code := cp950_encode(radical_full[ch])):
        return code, "radical's full character (CJKRadicals)"
    candidates = [("Unihan kTraditionalVariant", v) for v in unihan["kTraditionalVariant"][ch]]
    for field in ("kSemanticVariant", "kZVariant"):
        for base in [ch] + forms:
            candidates += [(f"Unihan {field}", v) for v in unihan[field][base]]
    for source, variant in candidates:
        if code := cp950_encode(variant):
            return code, source
    return None


def gb_entry(code, ch, counts):
    if code in GB_FIXED:
        counts["fixed"] += 1
        return GB_FIXED[code]
    lead = code >> 8
    if lead in (0xA4, 0xA5):
        counts["kana"] += 1
        return hkscs_encode(ch)
    if ch in GB_LOOKALIKES:
        counts["look-alike"] += 1
        return cp950_encode(GB_LOOKALIKES[ch])
    own = cp950_encode(ch)
    if lead < 0xB0:
        counts["symbol same" if own else "symbol none"] += 1
        return own or NONE
    forms = traditional_forms(ch)
    converted = next((c for f in forms if (c := cp950_encode(f))), None)
    if own and (ch in KEEP_AS_IS or not converted):
        counts["same"] += 1
        return own
    if converted:
        counts["traditional"] += 1
        return converted
    if found := font_form(ch, forms):
        counts[found[1]] += 1
        return found[0]
    hk = hkscs_encode(ch) or next((c for f in forms if (c := hkscs_encode(f))), None)
    counts["Hong Kong set" if hk else "none"] += 1
    return hk or NONE


def build_gb():
    table = [NONE] * GB_SIZE
    counts = collections.Counter()
    for lead in range(0xA1, 0xF8):
        for trail in range(0xA1, 0xFF):
            code = lead << 8 | trail
            if gb2312_decode(code) is None:
                continue
            ch = cp936_decode(code)
            value = gb_entry(code, ch, counts)
            if value is None:
                sys.exit(f"GB {code:04X} {ch}: no Big5 code")
            table[(lead - 0xA1) * 94 + trail - 0xA1] = value
    for code, value in GB_FIXED.items():  # the fixed codes outside GB2312
        table[((code >> 8) - 0xA1) * 94 + (code & 0xFF) - 0xA1] = value
    return table, counts


def big5_undefined(code):
    lead, trail = code >> 8, code & 0xFF
    return ((lead == 0xA3 and trail >= 0xC0 and code != 0xA3E1) or code in (0xC7FD, 0xC7FE)
            or lead == 0xC8 or lead >= 0xFA)


def big5_entry(code, counts):
    if big5_undefined(code):
        counts["undefined"] += 1
        return NONE
    if code in BIG5_FIXED:
        counts["fixed"] += 1
        return BIG5_FIXED[code]
    if 0xC6A1 <= code <= 0xC7FC or code in (0xA3E1, 0xA1C5):
        if code in BIG5_EXTENSION_KEPT:
            counts["extension kept"] += 1
            return gb2312_encode(hkscs_decode(code))
        counts["no counterpart"] += 1
        return NONE
    ch = cp950_decode(code)
    if ch in BIG5_LOOKALIKES:
        counts["symbol look-alike"] += 1
        return gb2312_encode(BIG5_LOOKALIKES[ch])
    if own := gb2312_encode(ch):
        counts["same in GB2312"] += 1
        return own
    simp = to_simp.get(tw_form.get(ch, [ch])[0], [ch])[0]
    if simp != ch and ch not in BIG5_KEEP_AS_IS and (converted := gb2312_encode(simp)):
        counts["traditional"] += 1
        return converted
    if own := cp936_encode(ch):
        counts["same in GBK"] += 1
        return own
    counts["none"] += 1
    return None


def build_big5():
    table = [NONE] * BIG5_SIZE
    counts = collections.Counter()
    for lead in range(0xA1, 0xFF):
        for t, trail in enumerate(list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF))):
            code = lead << 8 | trail
            value = big5_entry(code, counts)
            if value is None:
                sys.exit(f"Big5 {code:04X}: no GB code")
            table[(lead - 0xA1) * 157 + t] = value
    return table, counts


def emit(name, table):
    lines = [f"const uint16_t {name}[{len(table)}] = {{"]
    for i in range(0, len(table), 12):
        lines.append("    " + " ".join(f"0x{v:04X}," for v in table[i:i + 12]))
    lines.append("};")
    return "\n".join(lines)


def main():
    gb, gb_counts = build_gb()
    big5, big5_counts = build_big5()
    for title, counts in (("GB", gb_counts), ("Big5", big5_counts)):
        print(f"{title}: " + ", ".join(f"{k} {v}" for k, v in sorted(counts.items())),
              file=sys.stderr)
    gb_used = sum(v != NONE for v in gb)
    big5_used = sum(v != NONE for v in big5)
    if (gb_used, big5_used) != (GB_EXPECTED, BIG5_EXPECTED):
        sys.exit(f"entries: GB {gb_used} (want {GB_EXPECTED}), Big5 {big5_used} "
                 f"(want {BIG5_EXPECTED})")
    print("// Generated by tools/gen_gb_big5/gen_gb_big5.py from the code pages and OpenCC's")
    print("// character tables. Do not edit; run the generator again instead.")
    print('#include "base/gb_big5_tables.h"')
    print()
    print(emit("kBuiltInGBToBig5", gb))
    print()
    print(emit("kBuiltInBig5ToGB", big5))


main()

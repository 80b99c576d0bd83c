#!/usr/bin/env python3
"""Builds base/gb_big5_tables.cpp, the built-in GB2312 -> Big5 and Big5 -> GB tables.

Run by hand on a machine with glibc iconv, OpenCC (Debian package opencc: opencc_dict and its
dictionaries) and the Unicode data files (Debian package unicode-data); the build never runs
it. The output is committed, and so is the record of where every GB entry comes from:

    python3 tools/gen_gb_big5/gen_gb_big5.py > base/gb_big5_tables.cpp

writes tools/gen_gb_big5/gb_big5_sources.txt beside this script (one line per GB entry: GB
code, character, Big5 code, source) and prints the counts per source on stderr.

Sources: glibc iconv (GB2312 to tell which codes GB2312 assigns, CP936 to read them as Windows
does, CP950 for standard Big5, BIG5-HKSCS for the extension rows and the Hong Kong set) and
OpenCC's single-character dictionaries (never the phrase ones). On top come the fixed entries
and the symbol look-alikes below.

Every GB2312 character must name a glyph of the bitmap fonts, which hold standard Big5 and the
extension rows 0xC6A1..0xC8FE; Big5's user-defined rows 0xFA..0xFE fold onto the fonts' last
glyphs. A hanzi whose own form and OpenCC traditional forms are all outside standard Big5
takes, in this order:
  - a radical form's code in the extension rows, the radical itself or its CJK Radicals
    Supplement form (Unicode EquivalentUnifiedIdeograph.txt), as BIG5-HKSCS places it there;
  - the full character of a radical form (Unicode CJKRadicals.txt: 亻 takes 人);
  - a variant that standard Big5 holds, recorded in Unihan (Unihan_Variants.txt): the
    traditional variant, then the semantic and Z variants of the character and of its OpenCC
    traditional forms (着 takes 著, 硷 takes 鹼);
  - a code of the user-defined rows on a free glyph, the Big5 -> GB table mapping it back and
    the content tools drawing the hanzi itself there: its Hong Kong code when that lies in
    those rows on a free glyph, else the next code in code order that does, the hanzi taken in
    GB code order. A glyph is free when no GB entry reaches it and no Big5 code that the
    Big5 -> GB table converts shares it: no text the client converts ever draws it.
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
GB_EXPECTED = 7236
BIG5_EXPECTED = 13697
RECORD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gb_big5_sources.txt")

# Entries the client has whatever the code pages say.
GB_FIXED = {
    0xA1A1: NONE,  # the ideographic space has no counterpart
    0xD7FA: 0x9657, 0xD7FB: 0x9658, 0xD7FC: 0x9659, 0xD7FD: 0x965A, 0xD7FE: 0x965B,
    0xF8A1: 0xC2C8,
}
# 薰 0xDEB9 is looked up at this index; its arithmetic index holds 遊 and is never read.
GB_EXCEPTION_CODE, GB_EXCEPTION_INDEX, GB_EXCEPTION_ARITHMETIC_ENTRY = 0xDEB9, 13000, 0xB943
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
    """A hanzi outside standard Big5: a code the fonts draw for it and its source, or None."""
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


# Marks a hanzi that takes a code of the user-defined rows once every other entry is known.
USER_DEFINED = "user-defined"


def gb_entry(code, ch):
    """The Big5 code of a GB2312 character and its source; USER_DEFINED for a hanzi that standard
    Big5, its extension rows and the recorded variants all lack."""
    if code in GB_FIXED:
        return GB_FIXED[code], "fixed"
    lead = code >> 8
    if lead in (0xA4, 0xA5):
        return hkscs_encode(ch), "kana"
    if ch in GB_LOOKALIKES:
        return cp950_encode(GB_LOOKALIKES[ch]), "look-alike"
    own = cp950_encode(ch)
    if lead < 0xB0:
        return (own, "symbol same") if own else (NONE, "symbol none")
    forms = traditional_forms(ch)
    converted = next((c for f in forms if (c := cp950_encode(f))), None)
    if own and (ch in KEEP_AS_IS or not converted):
        return own, "same"
    if converted:
        return converted, "traditional (OpenCC)"
    if found := font_form(ch, forms):
        return found
    return None, USER_DEFINED


# ---- The fonts' glyph order, as the text renderer computes it ----

SYMBOL_BLOCK_START = 13094
LAST_GLYPH = 13866  # the large font's last glyph; the small font holds more
USER_DEFINED_LEADS = range(0xFA, 0xFF)
BIG5_TRAILS = list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF))


def glyph_index(code):
    """The glyph index of a Big5 code, None where the renderer draws '?' or single bytes."""
    lead, trail = code >> 8, code & 0xFF
    if lead <= 0xA0:
        return None
    if (lead == 0xC6 and trail >= 0xA1) or lead in (0xC7, 0xC8):
        return 13502 + (lead - 0xC6) * 94 + trail - 0xA1
    if trail < 0x40:
        return None
    t = trail - 0x40 if trail <= 0x7E else trail - 0x62
    if lead <= 0xA3:
        return SYMBOL_BLOCK_START + (lead - 0xA1) * 157 + t
    if lead <= 0xC6:
        return (lead - 0xA4) * 157 + t
    return 5401 + (lead - 0xC9) * 157 + t


def assign_user_defined(table, pending, sources):
    """Gives each pending hanzi (GB index, GB code, character, Hong Kong code), in GB code order,
    a code of the user-defined rows on a free glyph."""
    big5_codes = [lead << 8 | trail for lead in range(0xA1, 0xFF) for trail in BIG5_TRAILS]
    occupied = {glyph_index(v) for v in table if v not in (None, NONE)}
    occupied |= {glyph_index(c) for c in big5_codes if big5_entry(c, {})[0] not in (None, NONE)}
    codes = [c for c in big5_codes if c >> 8 in USER_DEFINED_LEADS and glyph_index(c) <= LAST_GLYPH]

    def take(index, code, source):
        table[index] = code
        sources[index] = source
        occupied.add(glyph_index(code))

    rest = []
    for index, _, _, hk in pending:
        if hk in codes and glyph_index(hk) not in occupied:
            take(index, hk, "user-defined (its Hong Kong code)")
        else:
            rest.append(index)
    for index in rest:
        code = next((c for c in codes if glyph_index(c) not in occupied), None)
        if code is None:
            sys.exit("no free glyph left for the user-defined rows")
        take(index, code, "user-defined (next free code)")


def gb_index(code):
    if code == GB_EXCEPTION_CODE:
        return GB_EXCEPTION_INDEX
    return ((code >> 8) - 0xA1) * 94 + (code & 0xFF) - 0xA1


def build_gb():
    """The table, the GB code and source of each entry that has one, by index."""
    table = [NONE] * GB_SIZE
    gb_codes, sources = {}, {}
    pending = []
    for lead in range(0xA1, 0xF8):
        for trail in range(0xA1, 0xFF):
            code = lead << 8 | trail
            if gb2312_decode(code) is None:
                continue
            ch = cp936_decode(code)
            value, source = gb_entry(code, ch)
            index = gb_index(code)
            gb_codes[index] = code
            if source == USER_DEFINED:
                forms = traditional_forms(ch)
                hk = hkscs_encode(ch) or next((c for f in forms if (c := hkscs_encode(f))), None)
                pending.append((index, code, ch, hk))
                value = None
            elif value is None:
                sys.exit(f"GB {code:04X} {ch}: no Big5 code")
            table[index], sources[index] = value, source
    for code, value in GB_FIXED.items():  # the fixed codes outside GB2312
        index = gb_index(code)
        table[index], sources[index], gb_codes[index] = value, "fixed", code
    arithmetic = ((GB_EXCEPTION_CODE >> 8) - 0xA1) * 94 + (GB_EXCEPTION_CODE & 0xFF) - 0xA1
    table[arithmetic] = GB_EXCEPTION_ARITHMETIC_ENTRY
    sources[arithmetic], gb_codes[arithmetic] = "fixed (never read)", None
    assign_user_defined(table, pending, sources)
    return table, gb_codes, sources


def big5_undefined(code):
    lead, trail = code >> 8, code & 0xFF
    return ((lead == 0xA3 and trail >= 0xC0 and code != 0xA3E1) or code in (0xC7FD, 0xC7FE)
            or lead == 0xC8 or lead >= 0xFA)


def big5_entry(code, user_defined):
    """The GB code of a Big5 code and its source; None when there is none to give."""
    if code in user_defined:
        return user_defined[code], "user-defined hanzi"
    if big5_undefined(code):
        return NONE, "undefined"
    if code in BIG5_FIXED:
        return BIG5_FIXED[code], "fixed"
    if 0xC6A1 <= code <= 0xC7FC or code in (0xA3E1, 0xA1C5):
        if code in BIG5_EXTENSION_KEPT:
            return gb2312_encode(hkscs_decode(code)), "extension kept"
        return NONE, "no counterpart"
    ch = cp950_decode(code)
    if ch in BIG5_LOOKALIKES:
        return gb2312_encode(BIG5_LOOKALIKES[ch]), "symbol look-alike"
    if own := gb2312_encode(ch):
        return own, "same in GB2312"
    simp = to_simp.get(tw_form.get(ch, [ch])[0], [ch])[0]
    if simp != ch and ch not in BIG5_KEEP_AS_IS and (converted := gb2312_encode(simp)):
        return converted, "traditional"
    if own := cp936_encode(ch):
        return own, "same in GBK"
    return None, "none"


def build_big5(user_defined):
    table = [NONE] * BIG5_SIZE
    counts = collections.Counter()
    for lead in range(0xA1, 0xFF):
        for t, trail in enumerate(BIG5_TRAILS):
            code = lead << 8 | trail
            value, source = big5_entry(code, user_defined)
            if value is None:
                sys.exit(f"Big5 {code:04X}: no GB code")
            counts[source] += 1
            table[(lead - 0xA1) * 157 + t] = value
    return table, counts


def write_record(gb, gb_codes, sources):
    with open(RECORD, "w", encoding="utf-8") as f:
        f.write("# Generated by gen_gb_big5.py: each entry of the GB -> Big5 table that has a source,\n"
                "# by table index: GB code, character, Big5 code, source.\n")
        for index in sorted(sources):
            code = gb_codes[index]
            ch = cp936_decode(code) if code else ""
            gb_text = f"{code:04X}" if code else "----"
            f.write(f"{index}\t{gb_text}\t{ch}\t{gb[index]:04X}\t{sources[index]}\n")


def emit(name, table):
    lines = [f"const uint16_t {name}[{len(table)}] = {{"]
    for i in range(0, len(table), 12):
        lines.append("    " + " ".join(f"0x{v:04X}," for v in table[i:i + 12]))
    lines.append("};")
    return "\n".join(lines)


def main():
    gb, gb_codes, sources = build_gb()
    user_defined = {gb[i]: gb_codes[i] for i, s in sources.items() if s.startswith(USER_DEFINED)}
    big5, big5_counts = build_big5(user_defined)
    gb_counts = collections.Counter(sources.values())
    for title, counts in (("GB", gb_counts), ("Big5", big5_counts)):
        print(f"{title}: " + ", ".join(f"{k} {v}" for k, v in sorted(counts.items())),
              file=sys.stderr)
    gb_used = sum(v != NONE for v in gb)
    big5_used = sum(v != NONE for v in big5)
    if (gb_used, big5_used) != (GB_EXPECTED, BIG5_EXPECTED):
        sys.exit(f"entries: GB {gb_used} (want {GB_EXPECTED}), Big5 {big5_used} "
                 f"(want {BIG5_EXPECTED})")
    write_record(gb, gb_codes, sources)
    print("// Generated by tools/gen_gb_big5/gen_gb_big5.py from the code pages and OpenCC's")
    print("// character tables. Do not edit; run the generator again instead.")
    print('#include "base/gb_big5_tables.h"')
    print()
    print(emit("kBuiltInGBToBig5", gb))
    print()
    print(emit("kBuiltInBig5ToGB", big5))


main()

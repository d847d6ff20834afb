#!/usr/bin/env python3
"""Makes the pseudo-translation the tests run the windows in: every entry of
the core's template (.pot) and of the windows' catalog (.ts) translated as
itself inside "[!" and "!]", so that any text a user sees or hears that is
not marked for translation shows up unwrapped.

Usage: pseudo_catalogs.py TEMPLATE.pot CATALOG.ts OUT.po OUT.ts
"""
import re
import sys
import xml.etree.ElementTree as ET

OPEN, CLOSE = "[!", "!]"


def strings(lines):
    """The escaped text of a PO keyword's lines, joined."""
    return "".join(re.findall(r'"(.*)"', "\n".join(lines)))


def pseudo_po(template, out):
    entries = open(template, encoding="utf-8").read().split("\n\n")
    result = ['msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
              '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"']
    for entry in entries:
        keep, msgid, plural, key = [], [], [], None
        for line in entry.splitlines():
            if line.startswith("#,"):
                keep.append(line)
            elif line.startswith("msgctxt"):
                keep.append(line)
            elif line.startswith("msgid_plural "):
                key = plural
                plural.append(line[len("msgid_plural "):])
            elif line.startswith("msgid "):
                key = msgid
                msgid.append(line[len("msgid "):])
            elif line.startswith("msgstr"):
                key = None
            elif line.startswith('"') and key is not None:
                key.append(line)
        text = strings(msgid)
        if not text:
            continue
        lines = keep + ['msgid "%s"' % text]
        if plural:
            lines.append('msgid_plural "%s"' % strings(plural))
            lines.append('msgstr[0] "%s%s%s"' % (OPEN, text, CLOSE))
            lines.append('msgstr[1] "%s%s%s"' % (OPEN, strings(plural), CLOSE))
        else:
            lines.append('msgstr "%s%s%s"' % (OPEN, text, CLOSE))
        result.append("\n".join(lines))
    open(out, "w", encoding="utf-8").write("\n\n".join(result) + "\n")


def pseudo_ts(catalog, out):
    tree = ET.parse(catalog)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            for form in translation.findall("numerusform"):
                form.text = OPEN + source + CLOSE
        else:
            translation.text = OPEN + source + CLOSE
    tree.write(out, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    pseudo_po(sys.argv[1], sys.argv[3])
    pseudo_ts(sys.argv[2], sys.argv[4])

#!/usr/bin/env python3
"""Reads an HTML document with Python's own parser, independent of Qt, and
prints what a browser would build from it as JSON: every element name with
its count, the attributes that start with "on", and the document's text.

    summary_dom.py FILE
"""

import json
import sys
from html.parser import HTMLParser


class Reader(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.elements = {}
        self.handlers = []
        self.text = []
        self.paragraphs = []
        self._in_p = False

    def handle_starttag(self, tag, attrs):
        self.elements[tag] = self.elements.get(tag, 0) + 1
        self.handlers += [name for name, _ in attrs if name.startswith("on")]
        if tag == "p":
            self._in_p = True
            self.paragraphs.append("")

    def handle_endtag(self, tag):
        if tag == "p":
            self._in_p = False

    def handle_data(self, data):
        self.text.append(data)
        if self._in_p:
            self.paragraphs[-1] += data


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        reader = Reader()
        reader.feed(f.read())
        reader.close()
    print(json.dumps({"elements": reader.elements, "handlers": reader.handlers,
                      "text": "".join(reader.text), "paragraphs": reader.paragraphs}))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""An independent reading of the clinical text display, written with Python's re.

usage: clinical_text_oracle.py SOURCE.cpp [--ts FILE.ts] [--rtl] [--check-table]
Reads a JSON list of stored texts on stdin and prints the JSON list of their
display forms (translations from the .ts file, English without one). With
--check-table it prints the list of problems found in the phrase table instead.
"""
import json
import re
import sys
import xml.etree.ElementTree as ET

MAX_DEPTH = 32
PLACEHOLDER = re.compile(r'%([1-9][0-9]*)')
PLAIN_NUMBER = re.compile(r'^[+-]?[0-9]+(?:\.[0-9]+)?%?$')
SEPARATOR = re.compile(r'(?<=[.!?])\s+(?=[A-Z])|[\r\n]+|; |, ', re.ASCII)
SUBJECT_STARTS = ("%1 remained broadly", "%1 increased by", "%1 decreased by", "%1 showed ",
                  "%1 trend was classified", "%1 could not be interpreted")
UPPER_WORDS = {"bvp", "co2", "gsr", "hf", "hr", "hrv", "lf", "rmssd", "sdnn", "json"}
SPECIAL_LABELS = {"false": "No", "true": "Yes", "hf_power_nu": "HF power (normalized units)",
                  "lf_power_nu": "LF power (normalized units)", "lf_div_hf": "LF/HF ratio"}


def read_table(path):
    text = open(path, encoding='utf-8').read()
    pairs = re.findall(r'\{"((?:[^"\\]|\\.)*)", QT_TRANSLATE_NOOP\("ClinicalText", "((?:[^"\\]|\\.)*)"\)\}', text)
    return [(a.encode().decode('unicode_escape'), b.encode().decode('unicode_escape')) for a, b in pairs]


def read_translations(path):
    out = {}
    for context in ET.parse(path).getroot().iter('context'):
        if context.findtext('name') != 'ClinicalText':
            continue
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is not None and translation.get('type') != 'unfinished' and translation.text:
                out[message.findtext('source')] = translation.text
    return out


def code_label(code):
    if code in SPECIAL_LABELS:
        return SPECIAL_LABELS[code]
    words = [w.upper() if w in UPPER_WORDS else w for w in code.replace('_', ' ').split(' ')]
    label = ' '.join(words)
    return label[:1].upper() + label[1:]


def check_table(table):
    problems = []
    keys = [k for k, _ in table]
    if len(table) != 355:
        problems.append('rows: %d' % len(table))
    if keys != sorted(keys) or len(set(keys)) != len(keys):
        problems.append('not sorted or not unique')
    sentences = [k for k, s in table if k == s]
    templates = [k for k in sentences if PLACEHOLDER.search(k)]
    codes = [(k, s) for k, s in table if k != s]
    if (len(sentences), len(templates), len(codes)) != (90, 30, 265):
        problems.append('kinds: %d %d %d' % (len(sentences), len(templates), len(codes)))
    for code, source in codes:
        if code_label(code) != source:
            problems.append('label of %s: %s' % (code, source))
    if len({s for _, s in table}) != 353:
        problems.append('distinct sources: %d' % len({s for _, s in table}))
    return problems


def group_for(template, number, rest):
    if number == 1 and template.startswith(SUBJECT_STARTS):
        return r'([^;.!?\r\n]+?)'
    if rest.startswith('%'):
        return r'([+-]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+))'
    if number == 1 and template.startswith('%1 %2.'):
        return r'([\s\S]+?\.)'
    return r'([\s\S]+?)'


class Display:
    def __init__(self, table, translations, rtl):
        self.lookup = dict(table)
        self.translations = translations
        self.rtl = rtl
        self.patterns = []
        for _, source in table:
            pieces, numbers, last = [r'\A'], [], 0
            for m in PLACEHOLDER.finditer(source):
                pieces.append(re.escape(source[last:m.start()]))
                pieces.append(group_for(source, int(m.group(1)), source[m.end():]))
                numbers.append(int(m.group(1)))
                last = m.end()
            if numbers:
                pieces.append(re.escape(source[last:]) + r'\Z')
                self.patterns.append((source, re.compile(''.join(pieces)), numbers))

    def tr(self, source):
        return self.translations.get(source, source)

    def show(self, text, depth=0):
        if depth > MAX_DEPTH or text == '':
            return text
        if text in self.lookup:
            return self.tr(self.lookup[text])
        for source, regex, numbers in self.patterns:
            m = regex.match(text)
            if not m:
                continue
            values = {}
            if any(values.setdefault(n, m.group(i + 1)) != m.group(i + 1) for i, n in enumerate(numbers)):
                continue

            def fill(p):
                n = int(p.group(1))
                if n not in values:
                    return ''
                value = self.show(values[n], depth + 1)
                if self.rtl and PLAIN_NUMBER.search(values[n]):
                    value = '\u200e' + value + '\u200e'
                return value
            return PLACEHOLDER.sub(fill, self.tr(source))
        if text.endswith('.'):
            shorter = self.show(text[:-1], depth + 1)
            if shorter != text[:-1]:
                return shorter + '.'
        parts = SEPARATOR.split(text)
        if len(parts) > 1:
            separators = SEPARATOR.findall(text)
            out = self.show(parts[0], depth + 1)
            for sep, part in zip(separators, parts[1:]):
                out += sep + self.show(part, depth + 1)
            return out
        return text


def main():
    args = sys.argv[1:]
    table = read_table(args[0])
    if '--check-table' in args:
        print(json.dumps(check_table(table)))
        return
    translations = read_translations(args[args.index('--ts') + 1]) if '--ts' in args else {}
    display = Display(table, translations, '--rtl' in args)
    texts = json.load(sys.stdin)
    print(json.dumps([display.show(t) for t in texts], ensure_ascii=True))


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Compares the message records written up in markdown with the .proto files.

Usage: record_compare.py PROTO_DIR DOC [DOC...]

Each DOC is a markdown file or a folder of them ("-" reads standard input). A
record is a table whose header starts with Field | Tag, under a line that names
the record in backticks. Message ids come from table rows and from prose of the
form `MSG_NAME` = 123. Every field's name, tag, label, kind and default and
every id is checked against the records and the MsgTypes enumeration found
under PROTO_DIR. Prints one line per difference and a summary; exits 1 when
there is a difference.
"""

import pathlib
import re
import sys

FIELD_LINE = re.compile(
    r"^\s*(required|optional|repeated)\s+([\w.]+)\s+(\w+)\s*=\s*(\d+)\s*(?:\[\s*default\s*=\s*([^\]]+?)\s*\])?\s*;")
MESSAGE_LINE = re.compile(r"^\s*message\s+(\w+)\s*\{")
ENUM_VALUE = re.compile(r"^\s*(\w+)\s*=\s*(-?\d+)\s*;")
NAMED_ID = re.compile(r"`(MSG_[A-Z0-9_]+)`\s*(?:\(|=)\s*(\d+)")
RECORD_TITLE = re.compile(r"^\*?`(\w+)`")
BACKTICKED = re.compile(r"`(\w+)`")
TITLE_HEAD = r"`\w+`(?: \(no fields\))?(?:(?:,| and) `\w+`(?: \(no fields\))?)*"
LABEL_TITLES = ("Label", "Rule", "Presence", "Label, default")
STANDARD_DEFAULTS = {"", "-", "0", "false", "absent", "empty", "0.0", "\"\"", "none", "(empty)", "empty string",
                     "empty text", "empty text \"\"", "none (absent)", "\"\" (empty)", "unset"}


def read_protos(proto_dir):
    records = {}
    ids = {}
    for path in sorted(pathlib.Path(proto_dir).rglob("*.proto")):
        depth = []
        in_enum = False
        carried = None
        for line in path.read_text(encoding="utf-8").splitlines():
            code = line.split("//", 1)[0]
            noted = re.match(r"^\s*// (MSG_[A-Z0-9_]+)\b", line)
            if noted:
                carried = noted.group(1)
                continue
            if re.match(r"^\s*enum\s+MsgTypes\b", code):
                in_enum = True
                continue
            if in_enum:
                if "}" in code:
                    in_enum = False
                    continue
                value = ENUM_VALUE.match(code)
                if value:
                    ids[value.group(1)] = int(value.group(2))
                continue
            message = MESSAGE_LINE.match(code)
            if message:
                depth.append(message.group(1))
                records.setdefault(message.group(1), {"file": str(path), "fields": {}, "type": carried})
                if code.rstrip().endswith("}"):
                    depth.pop()
                continue
            field = FIELD_LINE.match(code)
            if field and depth:
                label, kind, name, tag, default = field.groups()
                records[depth[-1]]["fields"][name] = (int(tag), label, kind, default or "")
            if "}" in code and depth:
                depth.pop()
            if code.strip():
                carried = None
    return records, ids


def doc_lines(sources):
    for source in sources:
        if source == "-":
            yield from sys.stdin.read().splitlines()
            continue
        path = pathlib.Path(source)
        files = sorted(path.rglob("*.md")) if path.is_dir() else [path]
        for file in files:
            yield from file.read_text(encoding="utf-8").splitlines()


def cells(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def titles(line):
    """A table header's cells, capitalised, so that "field | tag" reads as "Field | Tag"."""
    return [cell[:1].upper() + cell[1:] for cell in cells(line)]


def plain(cell):
    return cell.replace("`", "").strip()


def without_brackets(text):
    """The text with every parenthesised aside taken out."""
    while True:
        bare = re.sub(r"\([^()]*\)", "", text)
        if bare == text:
            return text
        text = bare


def title_names(text):
    """The backticked record names a title line opens with, before its first colon:
    "`A` (146001) and `B` (146002) have the same single field:"."""
    head = without_brackets(text).split(":", 1)[0]
    return [name for name in BACKTICKED.findall(head) if re.match(r"^[A-Z]", name)]


def record_names_above(lines, index):
    """The record names of the title line above a table: the nearest line that
    starts with a backticked name, past blank lines and numbered steps."""
    for back in range(index - 1, max(index - 16, -1), -1):
        text = lines[back].strip().lstrip("*")
        if not text or re.match(r"^\d+\.\s", text):
            continue
        if not text.startswith("`"):
            if text.endswith(":") and title_names(text):
                return title_names(text)
            if back < index - 3:
                break
            continue
        titled = []
        for segment in text.split(";"):
            segment = segment.strip()
            head = segment.split(":", 1)[0]
            if ":" in segment and re.fullmatch(TITLE_HEAD, head):
                titled += re.findall(r"`(\w+)`(?! \(no fields\))", head)
        if titled:
            return titled
        if ":" in text:
            return title_names(text)
        shared = re.match(r"^`\w+`(?:\s*(?:,|and)\s*`\w+`)*", text)
        return BACKTICKED.findall(shared.group(0))
    return []


def prose_fields(line):
    """Fields written in a sentence as `name` tag N, [rule] kind."""
    fields = {}
    pattern = r"`(\w+)` tag (\d+), (required|optional|repeated) `?(\w+(?:\.\w+)*)`?"
    for name, tag, label, kind in re.findall(pattern, line):
        fields[name] = (tag, label, kind, "")
    return fields


def field_entry(columns, row):
    label_column = next((columns[title] for title in LABEL_TITLES if title in columns), None)
    label = plain(row[label_column]) if label_column is not None else ""
    kind = plain(row[columns.get("Type", columns.get("Kind"))])
    default = plain(row[columns["Default"]]) if "Default" in columns else ""
    stated = re.search(r"default (\S+?)[;,)]?$", label) or re.match(r"default (\S+?)[;,]", plain(row[-1]))
    if stated and not default:
        default = stated.group(1)
    label = label.split(",")[0].split()[0] if label else ""
    kind = re.sub(r"\s*\(.*\)$", "", kind)
    if kind.split()[0] in ("required", "optional", "repeated"):
        label, kind = kind.split()[0], " ".join(kind.split()[1:])
    # A table without a label column leaves the label unknown.
    return plain(row[columns["Tag"]]), label or "?", kind, default


def listed_fields(cell, all_required):
    """Fields written inline as `name` (tag, [rule,] [default X,] kind)."""
    fields = {}
    for name, inner in re.findall(r"`(\w+)`\s*\(([^)]*)\)", cell):
        parts = [plain(part) for part in inner.split(",")]
        parts[0] = re.sub(r"^tag ", "", parts[0])
        if not parts[0].isdigit():
            continue
        label = "required" if all_required else "?"
        default = ""
        kind = ""
        for part in parts[1:]:
            words = part.split()
            if words[0] in ("required", "optional", "repeated"):
                label = words[0]
                kind = " ".join(words[1:]) or kind
            elif words[0] == "default":
                default = " ".join(words[1:])
            else:
                kind = part
        if kind:
            fields[name] = (parts[0], label, kind, default)
    # Or as `name`, tag N, kind (wire type), rule.
    sentence = r"`(\w+)`, tag (\d+), `?([\w.]+)`?(?: \([^)]*\))?, (required|optional|repeated)"
    for name, tag, kind, label in re.findall(sentence, cell):
        fields[name] = (tag, label, kind, "")
    return fields


def read_record_column_table(lines, index, header, records):
    """A table whose first column names the record, or several that share the
    fields ("`A`, `B`"), and is blank on the rows that go on with it."""
    columns = {title: position for position, title in enumerate(header)}
    listed = next((position for position, title in enumerate(header) if title.startswith("Fields")), None)
    all_required = listed is not None and "all required" in header[listed]
    index += 2
    named = []
    previous = []
    while index < len(lines) and lines[index].startswith("|"):
        row = cells(lines[index])
        index += 1
        if plain(row[0]):
            previous = named
            named = [re.sub(r"\s*\(.*\)$", "", name).strip() for name in plain(row[0]).split(",")]
        for record in named:
            fields = records.setdefault(record, {})
            if listed is not None:
                if row[listed].startswith("as the request") and previous:
                    fields.update(records[previous[0]])
                fields.update(listed_fields(row[listed], all_required))
                continue
            name = plain(row[columns["Field"]])
            if re.fullmatch(r"\w+", name):
                fields[name] = field_entry(columns, row)
    return index


def ranged_rows(row, columns):
    """A row such as `param1` to `param8` | 13 to 20, one field to each tag."""
    names = re.fullmatch(r"(\w*?)(\d+) to \1(\d+)", plain(row[columns["Field"]]))
    tags = re.fullmatch(r"(\d+) to (\d+)", plain(row[columns["Tag"]]))
    if not names or not tags:
        return [row]
    first, last = int(names.group(2)), int(names.group(3))
    rows = []
    for offset in range(last - first + 1):
        copy = list(row)
        copy[columns["Field"]] = names.group(1) + str(first + offset)
        copy[columns["Tag"]] = str(int(tags.group(1)) + offset)
        rows.append(copy)
    return rows


def read_field_table(lines, index, header, names, twin, records):
    """A table of one record's fields, or of twin records side by side ("Field (power) | Field (fatigue)"),
    whose kinds may name one record each ("`A` or `B`")."""
    columns = {title: position for position, title in enumerate(header)}
    name_columns = twin if len(twin) == len(names) else [columns.get("Field", twin[0] if twin else 0)] * len(names)
    index += 2
    while index < len(lines) and lines[index].startswith("|"):
        for row in ranged_rows(cells(lines[index]), {**columns, "Field": name_columns[0]}):
            tag, label, kind, default = field_entry(columns, row)
            kinds = kind.split(" or ")
            for position, name in enumerate(names):
                own_kind = kinds[position] if len(kinds) == len(names) else kind
                field = plain(row[name_columns[position]])
                records.setdefault(name, {})[field] = (tag, label, own_kind, default)
        index += 1
    return index


def read_docs(sources):
    lines = list(doc_lines(sources))
    records = {}
    ids = {}
    named = set()
    pairs = set()
    index = 0
    while index < len(lines):
        line = lines[index]
        header = titles(line) if line.startswith("|") else []
        if header and header[0] == "Record" and ("Field" in header or any(h.startswith("Fields") for h in header)):
            index = read_record_column_table(lines, index, header, records)
            continue
        twin = [position for position, title in enumerate(header) if title.startswith("Field (")]
        if header and "Tag" in header and (set(header[:2]) == {"Field", "Tag"} or twin):
            names = record_names_above(lines, index)
            if len(header) < 4 and not names:
                index += 1
                continue
            if not names:
                names = ["<unnamed at doc line %d>" % (index + 1)]
            index = read_field_table(lines, index, header, names, twin, records)
            continue
        if line.startswith("|"):
            row = [plain(cell) for cell in cells(line)]
            names = [cell for cell in row if re.fullmatch(r"MSG_[A-Z0-9_]+", cell)]
            numbers = [cell for cell in row if re.fullmatch(r"\d{3,}", cell)]
            if len(names) == 1 and len(numbers) >= 1:
                ids.setdefault(names[0], set()).add(int(numbers[0]))
                carriers = [cell for cell in row if re.fullmatch(r"(Msg|Fight)\w+", cell)]
                if len(carriers) == 1:
                    pairs.add((names[0], carriers[0]))
                named.update(cell for cell in row if re.fullmatch(r"(Msg|Fight)\w+", cell))
        for name, number in NAMED_ID.findall(line):
            ids.setdefault(name, set()).add(int(number))
        carried = re.match(r"^`(\w+)`: (?:[^`]*?as )?`(MSG_[A-Z0-9_]+)`", line)
        if carried:
            pairs.add((carried.group(2), carried.group(1)))
        index += 1
    for line in lines:
        prose = re.match(r"^`(\w+)`:.*\(tag \d+", line)
        if prose:
            records.setdefault(prose.group(1), {}).update(listed_fields(line, False))
        elif line.startswith("`") and ":" in line:
            body = line.split(":", 1)[1]
            listed = listed_fields(body, False) if "(tag " in body else {}
            fields = {**listed, **prose_fields(body)}
            for name in title_names(line) if fields else []:
                records.setdefault(name, {}).update(fields)
        alike = re.match(r"^`(\w+)Res`:.*same fields(?: and tags)? as the request", line)
        if alike and alike.group(1) + "Req" in records:
            records[alike.group(1) + "Res"] = dict(records[alike.group(1) + "Req"])
    for name in named - set(records):
        records[name] = {}
    return records, ids, pairs


def compare(proto_records, proto_ids, doc_records, doc_ids, pairs=()):
    differences = []
    field_count = 0
    for record, fields in sorted(doc_records.items()):
        proto = proto_records.get(record)
        if proto is None:
            differences.append("record %s: no such message" % record)
            continue
        for name, (tag, label, kind, default) in sorted(fields.items(), key=lambda item: item[1][0]):
            field_count += 1
            if name not in proto["fields"]:
                differences.append("%s.%s: missing (tag %s %s %s)" % (record, name, tag, label, kind))
                continue
            have_tag, have_label, have_kind, have_default = proto["fields"][name]
            if str(have_tag) != tag:
                differences.append("%s.%s: tag %s, documented %s" % (record, name, have_tag, tag))
            if label != "?" and have_label != label:
                differences.append("%s.%s: label %s, documented %s" % (record, name, have_label, label))
            if have_kind.split(".")[-1] != kind.split(".")[-1]:
                differences.append("%s.%s: kind %s, documented %s" % (record, name, have_kind, kind))
            if default.lower() not in STANDARD_DEFAULTS and default != have_default:
                differences.append("%s.%s: default '%s', documented '%s'" % (record, name, have_default, default))
        for name in sorted(set(proto["fields"]) - set(fields)):
            differences.append("%s.%s: not documented" % (record, name))
    for name, numbers in sorted(doc_ids.items()):
        if name not in proto_ids:
            differences.append("id %s: not in MsgTypes" % name)
            continue
        for number in sorted(numbers):
            if proto_ids[name] != number:
                differences.append("id %s: %d, documented %d" % (name, proto_ids[name], number))
    # A record may travel under more than one type; the one its .proto names must be among them.
    carriers = {}
    for message_type, record in pairs:
        carriers.setdefault(record, set()).add(message_type)
    for record, types in sorted(carriers.items()):
        proto = proto_records.get(record)
        if proto and proto["type"] and proto["type"] not in types:
            differences.append("record %s: carried by %s, documented %s" %
                               (record, proto["type"], " or ".join(sorted(types))))
    return differences, field_count


def main(arguments):
    if len(arguments) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    proto_records, proto_ids = read_protos(arguments[0])
    doc_records, doc_ids, pairs = read_docs(arguments[1:])
    differences, field_count = compare(proto_records, proto_ids, doc_records, doc_ids, pairs)
    for difference in differences:
        print(difference)
    print("%d records, %d fields, %d ids, %d carriers compared; %d differences" %
          (len(doc_records), field_count, len(doc_ids), len(pairs), len(differences)))
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

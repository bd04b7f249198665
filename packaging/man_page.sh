#!/bin/sh
# Writes the calmbox(6) manual page from the program's own --help text, so the two never
# disagree: man_page.sh CALMBOX VERSION DATE TEMPLATE OUT
# The help's first paragraph is the synopsis, its "  --option ARG  text" lines the
# options and its other paragraphs notes; TEMPLATE holds the rest of the page with
# @OPTIONS@ and @NOTES@ where those go.
set -eu
calmbox="$1" version="$2" date="$3" template="$4" out="$5"
help="$("$calmbox" --help)"
{
    printf '.TH CALMBOX 6 "%s" "calmbox %s" "Games"\n' "$date" "$version"
    printf '.SH NAME\ncalmbox \\- relaxing touch toys and small games\n'
    printf '%s\n' "$help" | awk -v template="$template" '
        function roff(s) { gsub(/\\/, "\\\\", s); gsub(/-/, "\\-", s); sub(/^[.'\'']/, "\\\\&&", s); return s }
        BEGIN { part = "synopsis" }
        /^$/ { if (part == "synopsis") part = "options"; else if (note != "") { notes = notes ".PP\n" roff(note) "\n"; note = "" }; next }
        part == "synopsis" { sub(/^[Uu]sage: */, ""); sub(/^ +/, ""); sub(/^calmbox */, ""); synopsis = synopsis (synopsis == "" ? "" : " ") $0; next }
        /^  -/ {
            line = $0; sub(/^ +/, "", line)
            split(line, cols, /   */)
            n = split(cols[1], words, " ")
            head = "\\fB" roff(words[1]) "\\fR"
            for (i = 2; i <= n; i++) head = head " \\fI" roff(words[i]) "\\fR"
            desc = substr(line, length(cols[1]) + 1); sub(/^ +/, "", desc)
            options = options ".TP\n" head "\n" roff(desc) "\n"
            next
        }
        { t = $0; sub(/^ +/, "", t); note = note (note == "" ? "" : " ") t }
        END {
            if (note != "") notes = notes ".PP\n" roff(note) "\n"
            printf ".SH SYNOPSIS\n.B calmbox\n%s\n", roff(synopsis)
            while ((getline l < template) > 0) {
                if (l == "@OPTIONS@") printf "%s", options
                else if (l == "@NOTES@") printf "%s", notes
                else print l
            }
        }'
} >"$out"

#!/usr/bin/env python3
"""Prints which folder of src includes which, and fails when the folders include each other
in a cycle, or when a folder includes one that its line in the CMakeLists.txt beside SRC_DIR
(cosmolark_layer(FOLDER BELOW...)) does not name. Usage: check_layers.py [SRC_DIR]"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.MULTILINE)
LAYER = re.compile(r'^\s*cosmolark_layer\(([^)]*)\)', re.MULTILINE)


def declared_layers(cmake_lists: Path) -> dict[str, set[str]]:
    """The folders each layer may include, as the build declares them; {} without a build file."""
    if not cmake_lists.is_file():
        return {}
    layers: dict[str, set[str]] = {}
    for args in LAYER.findall(cmake_lists.read_text()):
        folder, *below = args.split()
        layers[folder] = set(below)
    return layers


def folder_graph(src: Path) -> dict[str, set[str]]:
    graph: dict[str, set[str]] = {}
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        uses = graph.setdefault(folder.name, set())
        for file in folder.rglob("*"):
            if file.suffix not in (".h", ".cpp"):
                continue
            for used in INCLUDE.findall(file.read_text(errors="replace")):
                if used != folder.name and (src / used).is_dir():
                    uses.add(used)
    return graph


def find_cycle(graph: dict[str, set[str]]) -> list[str]:
    """One cycle as a list of folders (first repeated at the end), or [] when there is none."""
    state: dict[str, int] = {}  # 1 = on the current path, 2 = finished
    path: list[str] = []

    def visit(node: str) -> list[str]:
        state[node] = 1
        path.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        path.pop()
        state[node] = 2
        return []

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return []


def main() -> int:
    src = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src")
    graph = folder_graph(src)
    for folder, uses in sorted(graph.items()):
        print(f"{folder} -> {', '.join(sorted(uses)) or '(nothing)'}")
    cycle = find_cycle(graph)
    if cycle:
        print("include cycle: " + " -> ".join(cycle), file=sys.stderr)
        return 1
    declared = declared_layers(src.parent / "CMakeLists.txt")
    undeclared = [(folder, used) for folder, uses in sorted(graph.items()) if folder in declared
                  for used in sorted(uses - declared[folder])]
    for folder, used in undeclared:
        print(f"{folder} includes {used}, which its cosmolark_layer line does not name",
              file=sys.stderr)
    return 1 if undeclared else 0


if __name__ == "__main__":
    sys.exit(main())

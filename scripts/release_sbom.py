#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the release's bill of materials, an SPDX 2.3 document in JSON: every download in the
release folder with its SHA-256, and the code of others compiled into each, at the version it was
built with. The versions are read where they come from: Debian's installed packages for the
toolchains and libraries, the web page's package-lock.json for Workbox. The source files are in
the source document `reuse spdx` wrote beside it, which this one refers to by its checksum.

    release_sbom.py SOURCE_TREE RELEASE_FOLDER NAME COMMIT
"""
import hashlib
import json
import os
import subprocess
import sys
from datetime import datetime, timezone
from pathlib import Path

tree, dist, name, commit = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3], sys.argv[4]
version = name.rsplit("-", 1)[1]
deb_arch = subprocess.run(["dpkg", "--print-architecture"], check=True, capture_output=True,
                          text=True).stdout.strip()


def debian_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], check=True,
                          capture_output=True, text=True).stdout


def npm_version(package):
    lock = json.loads((tree / "desktop/web/package-lock.json").read_text())
    return lock["packages"][f"node_modules/{package}"]["version"]


def digest(path, algorithm):
    return hashlib.new(algorithm, path.read_bytes()).hexdigest()


# What each component is, where its version comes from, its licence as the download takes it, and
# its copyright (docs/licensing.md says which need a notice in the download).
def debian(package, licence, copyright_text, label=None):
    return {"name": label or package, "versionInfo": debian_version(package), "licence": licence,
            "copyright": copyright_text,
            "purl": f"pkg:deb/debian/{package}@{debian_version(package)}"}


def npm(package):
    return {"name": package, "versionInfo": npm_version(package), "licence": "MIT",
            "copyright": "Copyright 2018 Google LLC",
            "purl": f"pkg:npm/{package}@{npm_version(package)}"}


gcc_runtime = "GPL-3.0-or-later WITH GCC-exception-3.1"
fmt = debian("libfmt-dev", "MIT", "Copyright (c) 2012 - present, Victor Zverovich", "fmt")
fast_float = debian("libfast-float-dev", "Apache-2.0 OR BSL-1.0 OR MIT",
                    "Copyright (c) 2021 The fast_float authors", "fast_float")
linux = [fmt, fast_float,
         debian("libstdc++-12-dev", gcc_runtime, "Copyright (C) Free Software Foundation, Inc.",
                "GNU C++ library (headers)")]


def windows(arch):
    compiler = {"x86": "g++-mingw-w64-i686-posix", "x64": "g++-mingw-w64-x86-64-posix"}[arch]
    runtime = {"x86": "mingw-w64-i686-dev", "x64": "mingw-w64-x86-64-dev"}[arch]
    return [fmt, fast_float,
            debian(compiler, gcc_runtime, "Copyright (C) Free Software Foundation, Inc.",
                   f"GNU C++ library, libgcc and libssp ({arch})"),
            debian(runtime, "ZPL-2.1 AND LicenseRef-gdtoa",
                   "Copyright (c) 2009-2016 the mingw-w64 project; "
                   "Copyright (C) 1997-2001 Lucent Technologies", f"mingw-w64 runtime ({arch})"),
            debian(runtime, "MIT AND BSD-3-Clause",
                   "Copyright (c) 2011-2016 mingw-w64 project; Copyright (c) 2010 Lockless Inc.",
                   f"winpthreads ({arch})")]


musl_version = (Path("/usr/share/emscripten/system/lib/libc/musl/VERSION").read_text().strip())
web = [fmt, fast_float,
       debian("emscripten", "MIT OR NCSA", "Copyright (c) 2010-2022 The Emscripten Authors",
              "Emscripten run-time"),
       {**debian("emscripten", "MIT", "Copyright (c) 2005-2020 Rich Felker, et al.",
                 "musl (in Emscripten)"), "versionInfo": musl_version,
        "purl": f"pkg:generic/musl@{musl_version}"},
       debian("emscripten", "Apache-2.0 WITH LLVM-exception",
              "Copyright (c) 2009-2019 The LLVM Project contributors",
              "LLVM libc++, libc++abi and compiler-rt (in Emscripten)"),
       debian("emscripten", "CC0-1.0", "NONE", "dlmalloc (in Emscripten)")] + [
    npm(package) for package in
    ("workbox-core", "workbox-precaching", "workbox-routing", "workbox-strategies")]

downloads = {
    f"{name}.tar.gz": ("SOURCE", []),
    f"addition-calculator_{version}_{deb_arch}.deb": ("APPLICATION", linux),
    f"{name}-windows-x86.msi": ("INSTALL", windows("x86")),
    f"{name}-windows-x86.zip": ("APPLICATION", windows("x86")),
    f"{name}-windows-x64.msi": ("INSTALL", windows("x64")),
    f"{name}-windows-x64.zip": ("APPLICATION", windows("x64")),
    f"{name}-web.tar.gz": ("APPLICATION", web),
}

source_document = dist / f"{name}-source.spdx"
source_namespace = next(line.split(": ", 1)[1] for line in source_document.read_text().splitlines()
                        if line.startswith("DocumentNamespace: "))

packages, relationships, components = [], [], {}
for index, (file_name, (purpose, inside)) in enumerate(downloads.items()):
    path = dist / file_name
    download_id = f"SPDXRef-download-{index}"
    packages.append({
        "SPDXID": download_id, "name": file_name, "versionInfo": version,
        "packageFileName": file_name, "primaryPackagePurpose": purpose,
        "downloadLocation": "NOASSERTION", "filesAnalyzed": False,
        "checksums": [{"algorithm": "SHA256", "checksumValue": digest(path, "sha256")}],
        "licenseDeclared": "MIT",
        "licenseConcluded": " AND ".join(["MIT"] + [f"({c['licence']})" for c in inside]),
        "copyrightText": "Copyright (c) 2026 The Addition Calculator developers",
    })
    relationships.append({"spdxElementId": "SPDXRef-DOCUMENT", "relationshipType": "DESCRIBES",
                          "relatedSpdxElement": download_id})
    relationships.append({"spdxElementId": download_id, "relationshipType": "GENERATED_FROM",
                          "relatedSpdxElement": "DocumentRef-source:SPDXRef-DOCUMENT"})
    for component in inside:
        key = (component["name"], component["versionInfo"])
        if key not in components:
            components[key] = f"SPDXRef-component-{len(components)}"
            packages.append({
                "SPDXID": components[key], "name": component["name"],
                "versionInfo": component["versionInfo"], "downloadLocation": "NOASSERTION",
                "filesAnalyzed": False, "primaryPackagePurpose": "LIBRARY",
                "licenseDeclared": component["licence"], "licenseConcluded": component["licence"],
                "copyrightText": component["copyright"],
                "externalRefs": [{"referenceCategory": "PACKAGE-MANAGER", "referenceType": "purl",
                                  "referenceLocator": component["purl"]}],
            })
        relationships.append({"spdxElementId": download_id, "relationshipType": "CONTAINS",
                              "relatedSpdxElement": components[key]})

created = datetime.fromtimestamp(int(os.environ["SOURCE_DATE_EPOCH"]), timezone.utc)
document = {
    "spdxVersion": "SPDX-2.3",
    "dataLicense": "CC0-1.0",
    "SPDXID": "SPDXRef-DOCUMENT",
    "name": name,
    # Named by its contents, as SPDX asks of a document whose publisher has no web address.
    "documentNamespace": f"https://spdx.org/spdxdocs/{name}-{commit}",
    "creationInfo": {"created": created.strftime("%Y-%m-%dT%H:%M:%SZ"),
                     "creators": ["Tool: addition-calculator scripts/release_sbom.py"],
                     "comment": f"The downloads of {name}, built from commit {commit}."},
    "externalDocumentRefs": [{
        "externalDocumentId": "DocumentRef-source", "spdxDocument": source_namespace,
        "checksum": {"algorithm": "SHA1", "checksumValue": digest(source_document, "sha1")}}],
    "hasExtractedLicensingInfos": [{
        "licenseId": "LicenseRef-gdtoa", "name": "gdtoa (Lucent Technologies)",
        "extractedText": (tree / "desktop/notices/mingw-w64-runtime.txt").read_text()
        .split("Lucent Technologies\n\n", 1)[1]}],
    "packages": packages,
    "relationships": relationships,
}
(dist / f"{name}.spdx.json").write_text(json.dumps(document, indent=2) + "\n")

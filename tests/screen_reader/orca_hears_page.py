# SPDX-License-Identifier: MIT
# What Orca says of the web page in Debian's Firefox: the page's title, the number each digit key
# writes into the entry, and the new total, with the keys pressed from the keyboard.
# Usage: orca_hears_page.py path/to/serve.mjs SITE_FOLDER
import os
import subprocess
import sys
import tempfile

from orca_speech import OrcaSpeech, fail

serve_script, site = sys.argv[1:3]
orca = OrcaSpeech()
server = subprocess.Popen(["node", serve_script, site, "0"], stdout=subprocess.PIPE, text=True)
profile = tempfile.mkdtemp()
# No first-run pages, updates, reports or session to restore: the page alone.
with open(os.path.join(profile, "user.js"), "w") as prefs:
    for name, value in {
        "browser.shell.checkDefaultBrowser": "false",
        "browser.startup.homepage_override.mstone": '"ignore"',
        "browser.aboutwelcome.enabled": "false",
        "datareporting.policy.dataSubmissionEnabled": "false",
        "app.update.enabled": "false",
        "browser.sessionstore.resume_from_crash": "false",
        "toolkit.telemetry.reportingpolicy.firstRun": "false",
        "trailhead.firstrun.didSeeAboutWelcome": "true",
        "browser.startup.page": "0",
        "startup.homepage_welcome_url": '""',
        "startup.homepage_welcome_url.additional": '""',
        "datareporting.policy.firstRunURL": '""',
        "browser.newtabpage.enabled": "false",
    }.items():
        prefs.write(f'user_pref("{name}", {value});\n')
browser = None
try:
    origin = server.stdout.readline().split(" at ")[1].split()[0]
    browser = subprocess.Popen(
        ["firefox-esr", "--no-remote", "--profile", profile, origin],
        env=dict(os.environ, GNOME_ACCESSIBILITY="1", MOZ_CRASHREPORTER_DISABLE="1"),
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Orca reads the page through as it loads, the total last.
    if not orca.wait_for(["Finished loading Addition Calculator.", "Total: 0"], seconds=60):
        fail(f"as the page opened, Orca said {orca.heard}")

    orca.after("Tab", ["1 push button."])
    orca.after("space", ["1"], what='after "1"')
    orca.after("Tab", ["2 push button."])
    orca.after("space", ["12"], what='after "2"')
    orca.after("Tab " * 8, ["+ push button."])
    orca.after("space", ["Total: 12"], ["0"], what='after "+"')
    orca.after("Insert+KP_Enter", [], what="reading the title bar")
    if not any(words.startswith("Addition Calculator") for words in orca.heard):
        fail(f"reading the title bar, Orca said {orca.heard}")
    print("PASS: Orca says the page's title, each number keyed and the total in Firefox")
finally:
    if browser:
        browser.terminate()
        browser.wait()
    server.terminate()
    server.wait()
    subprocess.run(["rm", "-rf", profile])

#!/usr/bin/env python3
"""scripts/edit.sh, run in a copy of the project whose build and editor only say what they were
given: which data folder and development root the editor gets, and what that root links to."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

PROJECT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class EditScript(unittest.TestCase):
    def setUp(self):
        self.top = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.top)
        self.root = os.path.join(self.top, "project")
        scripts = os.path.join(self.root, "scripts")
        os.makedirs(scripts)
        for name in ("edit.sh", "common.sh"):
            shutil.copy(os.path.join(PROJECT, "scripts", name), scripts)
        with open(os.path.join(scripts, "packages.txt"), "w") as packages:
            packages.write("# nothing to install here\n")
        bin_folder = os.path.join(self.root, "build", "release", "bin")
        os.makedirs(bin_folder)
        open(os.path.join(self.root, "build", "release", "build.ninja"), "w").close()
        self.arguments = os.path.join(self.top, "arguments")
        self.fake(os.path.join(bin_folder, "lodestep-editor"),
                  f'printf "%s\\n" "$@" > {self.arguments}')
        self.tools = os.path.join(self.top, "tools")
        os.makedirs(self.tools)
        self.fake(os.path.join(self.tools, "cmake"), "exit 0")
        self.assets = self.content(os.path.join(self.root, "assets"))
        self.copy = self.content(os.path.join(self.top, "my copy"))

    @staticmethod
    def fake(path, body):
        with open(path, "w") as script:
            script.write("#!/bin/sh\n" + body + "\n")
        os.chmod(path, 0o755)

    @staticmethod
    def content(folder):
        config = os.path.join(folder, "Resources", "Config")
        os.makedirs(os.path.join(config, "Map"))
        with open(os.path.join(config, "GamePlayConfig.xml"), "w") as table:
            table.write("<GamePlayConfig/>\n")
        return folder

    def edit(self, *arguments, code=0):
        environment = dict(os.environ, PATH=self.tools + os.pathsep + os.environ["PATH"])
        environment.pop("LODESTEP_PRESET", None)
        done = subprocess.run([os.path.join(self.root, "scripts", "edit.sh"), *arguments],
                              env=environment, capture_output=True, text=True)
        self.assertEqual(done.returncode, code, done.stderr)
        if code != 0:
            return done.stderr
        with open(self.arguments) as given:
            return given.read().splitlines()

    def option(self, given, name):
        self.assertEqual(given.count(name), 1, given)
        return given[given.index(name) + 1]

    def assert_root_links(self, dev_root, content):
        config = os.path.join(dev_root, "ServerConfig", "Config")
        self.assertEqual(os.path.realpath(os.path.join(config, "GamePlayConfig.xml")),
                         os.path.realpath(os.path.join(content, "Resources/Config/GamePlayConfig.xml")))
        self.assertEqual(os.path.realpath(os.path.join(config, "Map")),
                         os.path.realpath(os.path.join(content, "Resources/Config/Map")))
        self.assertTrue(os.path.isdir(os.path.join(config, "game")))

    def test_the_project_content_by_default(self):
        given = self.edit("--scene", "RPGMaker/ViewGeneratorScene")
        self.assertEqual(os.path.realpath(self.option(given, "--content")),
                         os.path.realpath(self.assets))
        dev_root = self.option(given, "--dev-root")
        self.assertEqual(dev_root, os.path.join(self.root, "build", "release", "editor-root"))
        self.assert_root_links(dev_root, self.assets)
        self.assertEqual(self.option(given, "--scene"), "RPGMaker/ViewGeneratorScene")

    def test_a_copy_gets_a_root_of_its_own_in_either_form(self):
        roots = set()
        for arguments in (["--content=" + self.copy], ["--content", self.copy]):
            given = self.edit(*arguments)
            self.assertEqual(os.path.realpath(self.option(given, "--content")),
                             os.path.realpath(self.copy))
            dev_root = self.option(given, "--dev-root")
            self.assert_root_links(dev_root, self.copy)
            roots.add(dev_root)
        self.assertEqual(len(roots), 1)
        self.assertNotIn(os.path.join(self.root, "build", "release", "editor-root"), roots)
        # The project's own root still serves the project's content.
        self.assert_root_links(self.option(self.edit(), "--dev-root"), self.assets)

    def test_a_root_given_is_used_as_it_is(self):
        mine = os.path.join(self.top, "mine")
        given = self.edit("--dev-root=" + mine, "--content=" + self.copy)
        self.assertEqual(self.option(given, "--dev-root"), mine)
        self.assertFalse(os.path.exists(mine))

    def test_what_is_no_data_folder_is_refused(self):
        self.assertIn("Resources/Config", self.edit("--content=" + self.top, code=2))
        self.assertIn("needs a folder", self.edit("--content", code=2))


if __name__ == "__main__":
    sys.exit(unittest.main())

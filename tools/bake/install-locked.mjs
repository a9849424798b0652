// Installs the packages that package-lock.json pins into node_modules, with Node alone, for a
// machine that has no npm. Each tarball must match the lock's digest before it is unpacked.
//
//   node tools/bake/install-locked.mjs
//
// The registry and an extra certificate file are taken as npm would take them: from the
// npm_config_registry and npm_config_cafile variables, else from the project's, the user's and the
// global npmrc.
import {spawnSync} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import os from 'node:os';
import path from 'node:path';
import tls from 'node:tls';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const modules = path.join(here, 'node_modules');
const staging = `${modules}.partial`;

function fail(message) {
  console.error(`install-locked: ${message}`);
  fs.rmSync(staging, {recursive: true, force: true});
  process.exit(1);
}

function npmSetting(key) {
  const fromEnvironment = process.env[`npm_config_${key}`] ?? process.env[`NPM_CONFIG_${key.toUpperCase()}`];
  if (fromEnvironment) return fromEnvironment;
  const files = [path.join(here, '.npmrc'), path.join(os.homedir(), '.npmrc'), '/etc/npmrc', '/usr/etc/npmrc',
    '/usr/local/etc/npmrc'];
  for (const file of files) {
    if (!fs.existsSync(file)) continue;
    for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
      const match = line.match(/^\s*([^=;#\s]+)\s*=\s*(.*?)\s*$/);
      if (match?.[1] === key) return match[2].replace(/^"(.*)"$/, '$1');
    }
  }
  return undefined;
}

const registry = (npmSetting('registry') ?? 'https://registry.npmjs.org/').replace(/\/?$/, '/');
const cafile = npmSetting('cafile');
const ca = cafile && fs.existsSync(cafile) ? [...tls.rootCertificates, fs.readFileSync(cafile, 'utf8')] : undefined;

function download(url, redirects = 5) {
  return new Promise((resolve, reject) => {
    const client = url.startsWith('https:') ? https : http;
    client.get(url, {ca}, response => {
      const {statusCode, headers} = response;
      if (statusCode >= 300 && statusCode < 400 && headers.location && redirects > 0) {
        response.resume();
        resolve(download(new URL(headers.location, url).href, redirects - 1));
      } else if (statusCode !== 200) {
        response.resume();
        reject(new Error(`${url}: HTTP ${statusCode}`));
      } else {
        const chunks = [];
        response.on('data', chunk => chunks.push(chunk));
        response.on('end', () => resolve(Buffer.concat(chunks)));
        response.on('error', reject);
      }
    }).on('error', error => reject(new Error(`${url}: ${error.message}`)));
  });
}

// The lock may give several digests; the strongest one the lock names must match.
function checkIntegrity(name, integrity, tarball) {
  const strengths = ['sha512', 'sha384', 'sha256'];
  const digests = (integrity ?? '').split(/\s+/).map(entry => entry.match(/^(sha\d+)-(.+)$/)).filter(Boolean);
  digests.sort((a, b) => strengths.indexOf(a[1]) - strengths.indexOf(b[1]));
  const [, algorithm, expected] = digests.find(([, algorithm]) => strengths.includes(algorithm)) ?? [];
  if (!algorithm) fail(`${name}: the lock gives no digest to check it by`);
  const actual = crypto.createHash(algorithm).update(tarball).digest('base64');
  if (actual !== expected) fail(`${name}: the tarball does not match the lock's ${algorithm} digest`);
}

function tarballUrl(name, entry) {
  if (entry.resolved) return entry.resolved;
  const base = name.split('/').at(-1);
  return `${registry}${name}/-/${base}-${entry.version}.tgz`;
}

const lock = JSON.parse(fs.readFileSync(path.join(here, 'package-lock.json'), 'utf8'));
const wanted = Object.entries(lock.packages ?? {}).filter(([place]) => place.startsWith('node_modules/'));
if (lock.lockfileVersion < 2 || !wanted.length) fail('package-lock.json lists no packages to install');

fs.rmSync(staging, {recursive: true, force: true});
console.log(`Fetching ${wanted.length} packages that package-lock.json pins, from ${registry}`);
const tarballs = await Promise.all(wanted.map(async ([place, entry]) => {
  const name = place.slice(place.lastIndexOf('node_modules/') + 'node_modules/'.length);
  if (entry.link) fail(`${name}: a linked package cannot be fetched`);
  try {
    return {place, name, tarball: await download(tarballUrl(name, entry)), integrity: entry.integrity};
  } catch (error) {
    return fail(`${name}: ${error.message}`);
  }
}));
for (const {place, name, tarball, integrity} of tarballs) {
  checkIntegrity(name, integrity, tarball);
  const folder = path.join(staging, place.slice('node_modules/'.length));
  fs.mkdirSync(folder, {recursive: true});
  const unpacked = spawnSync('tar', ['-xz', '--strip-components=1', '--no-same-owner', '-C', folder],
                             {input: tarball, stdio: ['pipe', 'inherit', 'inherit']});
  if (unpacked.status !== 0) fail(`${name}: tar could not unpack it`);
}
fs.rmSync(modules, {recursive: true, force: true});
fs.renameSync(staging, modules);

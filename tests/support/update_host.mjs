// A fake release host for the update tests: serves the files of a folder over https on loopback with a
// certificate of the test's own, logs every request path, and answers a file that has a sibling
// "<name>.redirect" with a redirect to the address written in it. Prints its port once listening and ends
// when its standard input closes.
import fs from 'node:fs';
import https from 'node:https';
import path from 'node:path';

const [certFile, keyFile, root, logFile] = process.argv.slice(2);

const server = https.createServer({ cert: fs.readFileSync(certFile), key: fs.readFileSync(keyFile) }, (req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'https://127.0.0.1').pathname);
  fs.appendFileSync(logFile, `${name}\n`);
  const file = path.join(root, name);
  if (!file.startsWith(root + path.sep)) {
    res.writeHead(404).end();
    return;
  }
  if (fs.existsSync(`${file}.redirect`)) {
    res.writeHead(302, { location: fs.readFileSync(`${file}.redirect`, 'utf8').trim() }).end();
    return;
  }
  fs.readFile(file, (error, data) => {
    if (error) res.writeHead(404).end();
    else res.writeHead(200, { 'content-type': 'application/octet-stream' }).end(data);
  });
});

server.listen(0, '127.0.0.1', () => {
  process.stdout.write(`${server.address().port}\n`);
});
process.stdin.on('end', () => process.exit(0));
process.stdin.resume();

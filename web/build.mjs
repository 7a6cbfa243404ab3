// Bundles the page sources under web/ into the files the program embeds from ui/.
// Views and sample-data areas are picked up from their folders, so a new view is one new module.
import * as esbuild from 'esbuild';
import { readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// `portal:views` imports every module in web/views/, `portal:samples` every module in web/sample/areas/,
// in file-name order. Each module registers itself when it runs.
function folderImports() {
  const folders = { 'portal:views': 'views', 'portal:samples': 'sample/areas' };
  return {
    name: 'folder-imports',
    setup(build) {
      build.onResolve({ filter: /^portal:/ }, (args) => ({ path: args.path, namespace: 'portal-folder' }));
      build.onLoad({ filter: /.*/, namespace: 'portal-folder' }, (args) => {
        const dir = join(here, folders[args.path]);
        const files = readdirSync(dir).filter((f) => f.endsWith('.js')).sort();
        return {
          contents: files.map((f) => `import ${JSON.stringify(join(dir, f))};`).join('\n'),
          resolveDir: dir,
          watchDirs: [dir],
        };
      });
    },
  };
}

/**
 * Builds the page bundles into `outdir` (default ui/). `test: true` also exposes the page's shared
 * functions on `window.__portal` so page tests can call them; the shipped files never carry it.
 */
export async function buildPages({ outdir = resolve(here, '../ui'), test = false, minify = !test } = {}) {
  const common = {
    bundle: true,
    format: 'iife',
    target: ['chrome110', 'safari16'],
    minify,
    sourcemap: false,
    logLevel: 'warning',
    legalComments: 'none',
    define: { __TEST__: test ? 'true' : 'false' },
    plugins: [folderImports()],
  };
  await Promise.all([
    esbuild.build({ ...common, entryPoints: [join(here, 'app/main.js')], outfile: join(outdir, 'app.js') }),
    esbuild.build({ ...common, entryPoints: [join(here, 'bridge/main.js')], outfile: join(outdir, 'bridge.js') }),
    esbuild.build({ ...common, entryPoints: [join(here, 'pwa/main.js')], outfile: join(outdir, 'pwa.js') }),
    esbuild.build({ ...common, entryPoints: [join(here, 'styles/app.css')], outfile: join(outdir, 'app.css') }),
  ]);
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  await buildPages();
}
